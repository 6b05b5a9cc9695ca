#include "BroadsiderGame.h"
