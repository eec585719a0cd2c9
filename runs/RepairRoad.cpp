#include "runs/RepairRoad.h"
