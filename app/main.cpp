// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ReportCommand.h"
#include "app/ToolsApplication.h"

int main(int argc, char* argv[])
{
    // A report asked for on the command line needs neither the window nor
    // the single-instance guard.
    if (apt::ReportCommand::requested(argc, argv))
        return apt::ReportCommand::run(argc, argv);
    return apt::ToolsApplication::startUp(argc, argv, {}, apt::ToolsApplication::OldUserFiles::Move);
}
