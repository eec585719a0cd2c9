#include "heic/HeicReconstruction.h"
