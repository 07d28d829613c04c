// SPDX-License-Identifier: GPL-3.0-or-later
// Cursor lists: TListe with one cursor through which every operation works,
// its cell TListNode, the sorted list TSortListe and TSortableListe.
#pragma once

#include "library/baseClss.h"

#include <cstdint>
#include <memory>

// A cell of a list; the head cell holds no element.
class TListNode : public TBase {
    DECLARE_BITWERK_CLASS(TListNode)
  public:
    TListNode() = default;
    explicit TListNode(std::unique_ptr<TBase> element) : element(std::move(element)) {}
    ~TListNode() override;

    std::unique_ptr<TBase> element;
    std::unique_ptr<TListNode> nextNode;
};

class TListe : public TBase {
    DECLARE_BITWERK_CLASS(TListe)
  public:
    static constexpr std::uint16_t kMaxLength = 65535;

    TListe();
    ~TListe() override;
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;

    bool isEmpty() const { return length_ == 0; }
    bool atEnd() const { return cursor_->nextNode == nullptr; }
    void first();
    // The current element, lent; nullptr at the end.
    TBase* getElement() const;
    std::uint16_t length() const { return length_; }
    std::uint16_t position() const { return position_; }
    void next();
    // Inserts before the current element and takes the element over. A full
    // list shows a message and leaves the element with the caller.
    void insert(std::unique_ptr<TBase>&& element);
    void remove(); // the list operation "delete"
    void moveTo(std::int32_t index);
    int compare(TBase& other) override;
    void copyTo(TListe& target);
    std::unique_ptr<TBase> copy() override;
    void clear();

  private:
    std::unique_ptr<TListNode> head_;
    TListNode* cursor_;
    std::uint16_t length_ = 0;
    std::uint16_t position_ = 0;
};

class TSortListe : public TListe {
    DECLARE_BITWERK_CLASS(TSortListe)
  public:
    // Inserts before the first element that is not smaller.
    void insertSorted(std::unique_ptr<TBase>&& element);
};

class TSortableListe : public TListe {
    DECLARE_BITWERK_CLASS(TSortableListe)
};

inline constexpr const char* kMeldungListeVoll = "Die Liste ist voll - maximal 65535 Elemente";
inline constexpr const char* kMeldungSortierteListe =
    "In eine sortierte Liste können keine Exemplare unterschiedlicher Klassen eingefügt werden";

void registerListClss();
