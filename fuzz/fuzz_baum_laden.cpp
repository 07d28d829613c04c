// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are loaded as a tree file, in memory; what was loaded is then
// saved, loaded again, copied, compared, measured and listed level by level.
#include "FuzzSupport.h"
#include "library/baseClss.h"
#include "library/treeclss.h"
#include "platform/Bytestrom.h"
#include "platform/Fehler.h"

#include <memory>
#include <vector>

namespace {

class TFuzzTree : public TBinTree {
  public:
    void newPlane() override { ++planes; }
    int planes = 0;
};

// Lends writeValue to the loaded value kinds, which have none of their own,
// so that the level-by-level listing runs to its end.
class TWritable : public TBase {
  public:
    explicit TWritable(std::unique_ptr<TBase> inner) : inner_(std::move(inner)) {}
    const char* className() const override { return "TWritable"; }
    void writeValue() override { ++written; }
    std::unique_ptr<TBase> copy() override { return std::make_unique<TWritable>(inner_->copy()); }
    int compare(TBase& other) override {
        auto* o = dynamic_cast<TWritable*>(&other);
        return o ? inner_->compare(*o->inner_) : kUnvergleichbar;
    }
    static inline long written = 0;

  private:
    std::unique_ptr<TBase> inner_;
};

void wrapElements(TBinTreeNode* root) {
    std::vector<TBinTreeNode*> stack;
    if (root)
        stack.push_back(root);
    while (!stack.empty()) {
        TBinTreeNode* n = stack.back();
        stack.pop_back();
        if (n->value)
            n->value = std::make_unique<TWritable>(std::move(n->value));
        if (n->left)
            stack.push_back(n->left.get());
        if (n->right)
            stack.push_back(n->right.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::quietAborts(), true);
    (void)quiet;

    TFuzzTree tree;
    try {
        platform::TSpeicherQuelle quelle(data, size);
        tree.load(quelle);
    } catch (const platform::EPlatformError&) {
    } catch (const fuzz::Halted&) {
    }
    try {
        platform::TSpeicherSenke gespeichert;
        tree.save(gespeichert);
        TFuzzTree again;
        platform::TSpeicherQuelle wieder(gespeichert.bytes);
        again.load(wieder);
        auto copy1 = static_unique_cast<TBinTree>(tree.copy());
        auto copy2 = static_unique_cast<TBinTree>(again.copy());
        if (tree.count() != again.count())
            fuzz::fail("save and load disagree on the node count");
        (void)copy1->compare(*copy2);
        (void)tree.compare(*copy1);
        (void)tree.depth();
        (void)tree.balanced();
        wrapElements(tree.root.get());
        tree.writePlanes();
        if (tree.planes != tree.depth())
            fuzz::fail("one new plane per level");
    } catch (const platform::EPlatformError&) {
    } catch (const fuzz::Halted&) {
    }
    return 0;
}
