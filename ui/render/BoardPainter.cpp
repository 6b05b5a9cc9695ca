#include "BoardPainter.h"
