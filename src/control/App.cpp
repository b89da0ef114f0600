#include "control/App.h"
