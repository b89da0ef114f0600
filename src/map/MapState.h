// Map list, loaded maps and the map view.
#pragma once

namespace toka {

struct MapState {};

}  // namespace toka
