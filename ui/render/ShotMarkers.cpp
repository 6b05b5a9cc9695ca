#include "ShotMarkers.h"
