// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ProgramForms.h"
#include "ProgramIdentity.h"

// The forms object is kept until main returns, because its destructor deletes every window that
// the event loop below runs.
int main(int argc, char* argv[]) {
    Application application(argc, argv, ProgramIdentity::application());
    const auto windows = startProgram();
    application.exec();
    return 0;
}
