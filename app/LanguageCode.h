#pragma once
// The two-letter code of the interface language, as the settings keys and licence files spell it.
#include <QString>

// "DE", "FR", ... from the state record's language flags; "EN" when none of the others is set.
QString CurrentLanguageCode();
