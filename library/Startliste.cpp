// SPDX-License-Identifier: GPL-3.0-or-later
// The library's start-up list: each module enters its own classes, in
// this order. Filled explicitly on first use, since static initialisers in
// a static library may be dropped by the linker.
#include "library/baseClss.h"
#include "library/listClss.h"
#include "library/treeclss.h"

namespace registry {

std::span<void (*const)()> startupList() {
    static void (*const liste[])() = {registerBaseClss, registerTreeclss, registerListClss};
    return liste;
}

} // namespace registry
