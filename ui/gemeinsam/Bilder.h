// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures, drawn in code: the About box picture and the
// window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// 200 x 147 pixels: a small Huffman tree with its codes.
QPixmap bitwerkBild();
QIcon bitwerkIcon();
