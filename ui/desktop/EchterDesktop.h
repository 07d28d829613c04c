// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop that the running program talks to: Qt's message boxes, file
// dialogs and the shell's default programs.
#pragma once

#include "ui/desktop/Desktop.h"

#include <memory>

std::unique_ptr<TDesktop> echterDesktop();
