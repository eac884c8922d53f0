// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts moved to the report's library, which the cards share.
#include "report/RecordingText.h"
