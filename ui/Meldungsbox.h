// The information message of the running program: a message box with the
// information icon, the caption "Informationen" and one "OK" button.
#pragma once

#include <string>

// Shows the box and returns when the user has closed it.
void zeigeInformationsbox(const std::string& text);

// Makes the box the platform's information message while it lives, and
// restores the previous output afterwards.
class TInformationsbox {
  public:
    TInformationsbox();
    ~TInformationsbox();
    TInformationsbox(const TInformationsbox&) = delete;
    TInformationsbox& operator=(const TInformationsbox&) = delete;
};
