// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/library/testSupport.h"

#include <fstream>
#include <random>

// Implements the shared test helpers: message recording, temporary folders, raw file access, the
// logging element and the tree builders. gWriteLog is one global list that writeValue and newPlane
// append to, so a test has to clear it before the operation it wants to observe.
DEFINE_BITWERK_CLASS(TLogInt, TBase)
DEFINE_BITWERK_CLASS(TPlaneTree, TBinTree)
DEFINE_BITWERK_CLASS(TMyNode, TBinTreeNode)

std::vector<int> gWriteLog;

TInfoRecorder::TInfoRecorder()
    : previous_(
          platform::setInfoHandler([this](const std::string& text) { messages.push_back(text); })) {
}

TInfoRecorder::~TInfoRecorder() {
    // The installed handler holds this object's address, so it has to be replaced before the
    // object goes. Nested recorders must end in reverse order.
    platform::setInfoHandler(previous_);
}

TTempDir::TTempDir() {
    std::random_device rd;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() / ("bitwerk-lib-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
}

TTempDir::~TTempDir() {
    std::error_code ec;
    // The overload with an error code reports failure without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(dir_, ec);
}

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // file_size throws when the file is missing, so a failed save shows up here and not as an
    // empty result.
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

int TLogInt::compare(TBase& other) {
    auto* b = dynamic_cast<TLogInt*>(&other);
    // The cast makes b->v reachable, and sameClass also demands equal names; if either fails the
    // answer is kUnvergleichbar.
    if (b == nullptr || !sameClass(*this, other))
        return kUnvergleichbar;
    return v < b->v ? kKleiner : (v == b->v ? kGleich : kGroesser);
}

std::unique_ptr<TBinTreeNode> leaf(std::unique_ptr<TBase> value) {
    return std::make_unique<TBinTreeNode>(nullptr, std::move(value), nullptr);
}

std::unique_ptr<TBinTreeNode> node(std::unique_ptr<TBinTreeNode> left, std::unique_ptr<TBase> value,
                                   std::unique_ptr<TBinTreeNode> right) {
    return std::make_unique<TBinTreeNode>(std::move(left), std::move(value), std::move(right));
}

std::unique_ptr<TBase> logInt(int v) {
    return std::make_unique<TLogInt>(v);
}
std::unique_ptr<TBase> integer(std::int32_t v) {
    return std::make_unique<TInteger>(v);
}

std::unique_ptr<TBinTreeNode> completeTree(std::unique_ptr<TBase> (*make)(int)) {
    // C++ leaves the order of these make calls open, so make may depend on its number only.
    return node(node(leaf(make(4)), make(2), leaf(make(5))), make(1),
                node(leaf(make(6)), make(3), leaf(make(7))));
}

std::vector<int> inOrder(const TBinTreeNode* n) {
    // Discards whatever the log held before. The elements must have their own writeValue, as the
    // base form ends the program.
    gWriteLog.clear();
    if (n != nullptr)
        const_cast<TBinTreeNode*>(n)->write();
    return gWriteLog;
}
