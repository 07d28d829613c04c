// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

// Files of this process may grow to at most `grenze` bytes while it lives;
// a write past it fails with EFBIG (the program ignores SIGXFSZ).
class TGroessenGrenze {
  public:
    explicit TGroessenGrenze(rlim_t grenze) {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TGroessenGrenze() { ::setrlimit(RLIMIT_FSIZE, &alt_); }
    TGroessenGrenze(const TGroessenGrenze&) = delete;
    TGroessenGrenze& operator=(const TGroessenGrenze&) = delete;

  private:
    rlimit alt_{};
};
