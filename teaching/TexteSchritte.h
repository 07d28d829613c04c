// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the steps: building the tree, packing a line and
// decoding it, and the lines of their pseudocode, made from the facts that
// the coder recorded.
#pragma once

#include <string>
#include <vector>

struct TAufbauSchritt;
struct TPackSchritt;
struct TDekodierSchritt;
struct TKnotenAngabe;
enum class PseudoAufbau;
enum class PseudoDekodieren;

// A node by its leaves and frequency: „ab“ (5).
std::string knotenName(const TKnotenAngabe& knoten);

// ---------------------------------------------------------------- Aufbau

std::string titel(const TAufbauSchritt& schritt);
std::string erklaerung(const TAufbauSchritt& schritt);
std::string pseudocode(PseudoAufbau zeile);
// Every line, in order.
std::vector<std::string> pseudocodeAufbau();

// ---------------------------------------------------------------- Packen

std::string titel(const TPackSchritt& schritt);
std::string erklaerung(const TPackSchritt& schritt);

// ------------------------------------------------------------- Dekodieren

std::string titel(const TDekodierSchritt& schritt);
std::string erklaerung(const TDekodierSchritt& schritt);
std::string pseudocode(PseudoDekodieren zeile);
// Every line, in order.
std::vector<std::string> pseudocodeDekodieren();
