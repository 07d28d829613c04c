// SPDX-License-Identifier: GPL-3.0-or-later
// The one way of every sentence to the user. Each template is a German
// literal passed through uebersetze with a literal context, so that the UI
// can install a translator and lupdate can gather the templates; without a
// translator the German source is the text. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Gives the text to show for a source text of a context, in UTF-8. Both
// arguments are literals that live as long as the program, as Qt's
// translate expects them.
using TUebersetzer = std::string (*)(const char* kontext, const char* quelle);

// Installs the translator; nullptr gives the German source again. Set it
// once at start, before any text is made.
void setzeUebersetzer(TUebersetzer uebersetzer);

// The one way of a template to the user: the source is a German literal.
// Called like Qt's translate(context, source), so that lupdate gathers the
// templates with -tr-function-alias translate+=uebersetze.
std::string uebersetze(const char* kontext, const char* quelle);

// The template with %1 … %9 replaced by the values, in one pass: a value
// that itself holds "%2" stays as it is. A %n without a value stays too.
std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte);

// The singular form for a count of 1, else the plural. Both come as
// literals through uebersetze, each with %1 for the count, which is filled:
// einzahlOderMehrzahl(n, uebersetze("Packen", "%1 Bit"),
//                     uebersetze("Packen", "%1 Bits"))
std::string einzahlOderMehrzahl(std::uint64_t anzahl, std::string_view einzahl,
                                std::string_view mehrzahl);
