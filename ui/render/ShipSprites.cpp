#include "ShipSprites.h"
