#pragma once
// The road of one input file through the engines, shared by the repair run and the headless runner.
