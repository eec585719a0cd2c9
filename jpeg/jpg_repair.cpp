#include "jpeg/jpg_repair.h"

jpg_repair::jpg_repair() : QObject(nullptr) {}

jpg_repair::~jpg_repair() = default;

void jpg_repair::jpgSlot(QString ss) { emit JpgSlotCall(ss); }
