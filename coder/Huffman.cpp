#include "coder/Huffman.h"
