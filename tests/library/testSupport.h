// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the library tests: a message recorder, temporary
// files, and element and tree classes that log what is done to them.
#pragma once

#include "library/baseClss.h"
#include "library/treeclss.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Collects the information messages while it lives.
class TInfoRecorder {
  public:
    TInfoRecorder();
    ~TInfoRecorder();
    TInfoRecorder(const TInfoRecorder&) = delete;
    TInfoRecorder& operator=(const TInfoRecorder&) = delete;
    std::vector<std::string> messages;

  private:
    platform::InfoHandler previous_;
};

// A file path in a folder of its own that is removed afterwards.
class TTempDir {
  public:
    TTempDir();
    ~TTempDir();
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};

std::vector<std::uint8_t> readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Counts the elements alive, to prove that containers free each one once.
struct TCounted : TBase {
    static inline int alive = 0;
    TCounted() { ++alive; }
    ~TCounted() override { --alive; }
    const char* className() const override { return "TCounted"; }
    std::unique_ptr<TBase> copy() override { return std::make_unique<TCounted>(); }
    int compare(TBase&) override { return kGleich; }
};

// Every writeValue call appends its number here.
extern std::vector<int> gWriteLog;

// An element that can be written: an integer whose writeValue logs it.
class TLogInt : public TBase {
    DECLARE_BITWERK_CLASS(TLogInt)
  public:
    TLogInt() = default;
    explicit TLogInt(int v) : v(v) {}
    void writeValue() override { gWriteLog.push_back(v); }
    int compare(TBase& other) override;
    std::unique_ptr<TBase> copy() override { return std::make_unique<TLogInt>(v); }
    int v = 0;
};

// A tree that marks the end of each level in the write log with -1.
class TPlaneTree : public TBinTree {
    DECLARE_BITWERK_CLASS(TPlaneTree)
  public:
    void newPlane() override { gWriteLog.push_back(-1); }
};

// A node class of its own that changes nothing, and says so.
class TMyNode : public TBinTreeNode {
    DECLARE_BITWERK_CLASS(TMyNode)
  public:
    using TBinTreeNode::TBinTreeNode;

  protected:
    unsigned ownOperations() const override { return ownOperationsOf<TMyNode>(); }
};

// Node builders for the tests.
std::unique_ptr<TBinTreeNode> leaf(std::unique_ptr<TBase> value);
std::unique_ptr<TBinTreeNode> node(std::unique_ptr<TBinTreeNode> left, std::unique_ptr<TBase> value,
                                   std::unique_ptr<TBinTreeNode> right);
std::unique_ptr<TBase> logInt(int v);
std::unique_ptr<TBase> integer(std::int32_t v);
// The complete tree of three levels with 1..7 in level order.
std::unique_ptr<TBinTreeNode> completeTree(std::unique_ptr<TBase> (*make)(int));
// In-order numbers of a TLogInt tree.
std::vector<int> inOrder(const TBinTreeNode* node);
