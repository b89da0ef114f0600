// The whole program state: one plain struct per subsystem, owned here and
// handed to the code that needs it. A test builds a fresh station with
//   HeadlessPlatform platform; App app(platform);
#pragma once

#include "control/CommandState.h"
#include "control/ErrorState.h"
#include "control/LoopState.h"
#include "control/ScreenState.h"
#include "control/Settings.h"
#include "core/StationLists.h"
#include "decode/DecodeState.h"
#include "devices/DevicesState.h"
#include "df/DfState.h"
#include "files/FilesState.h"
#include "map/MapState.h"
#include "map/stations/StationsState.h"
#include "platform/Platform.h"
#include "screens/MessagesState.h"
#include "screens/ScreensState.h"
#include "tnc/TncState.h"

namespace toka {

struct App {
  explicit App(Platform& platform) : plat(platform) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Platform& plat;
  StationLists lists;
  Settings settings;
  ScreenState screen;
  ErrorState err;
  CommandState cmd;
  LoopState loop;
  TncState tnc;
  DecodeState dec;
  DevicesState dev;
  MapState map;
  StationsState stations;
  ScreensState scr;
  MessagesState msgs;
  FilesState files;
  DfState df;
};

}  // namespace toka
