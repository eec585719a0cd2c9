#pragma once
// Catalogue of known quantization table segments.
