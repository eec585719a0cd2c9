#include "quant/Quantization.h"
