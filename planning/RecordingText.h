#pragma once
// The texts moved to the report's library, which the cards share.
#include "report/RecordingText.h"
