#include "platform/desktop/frame_fingerprint.h"

#include <cstring>
#include <string>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace desktop {
namespace {

// FNV-1a over 64-bit words: cheap enough to run on every tick over thousands of nodes.
class Digest {
public:
    void add(uint64_t word) {
        for (int i = 0; i < 8; ++i, word >>= 8) value_ = (value_ ^ (word & 0xff)) * kPrime;
    }
    void add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(uint64_t(bits));
    }
    void add(const void* pointer) { add(uint64_t(reinterpret_cast<uintptr_t>(pointer))); }
    void add(const std::string& text) {
        add(uint64_t(text.size()));
        for (unsigned char c : text) value_ = (value_ ^ c) * kPrime;
    }
    uint64_t value() const { return value_; }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t value_ = 14695981039346656037ull;
};

void addNode(Digest& d, const engine::Node& node) {
    if (!node.isVisible()) return;  // nothing of it is drawn
    d.add(uint64_t(node.kind()) | uint64_t(uint32_t(node.zOrder())) << 8);
    const engine::Affine t = node.nodeToParentTransform();
    for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) d.add(f);
    d.add(node.contentSize().width);
    d.add(node.contentSize().height);
    const engine::Color3 c = node.color();
    d.add(uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 |
          uint64_t(node.opacity()) << 24);
    switch (node.kind()) {
        case engine::Node::Kind::Sprite: {
            const auto& sprite = static_cast<const engine::Sprite&>(node);
            // The name as well as the address: a freed picture's address can come back as
            // another picture's.
            d.add(static_cast<const void*>(sprite.texture().get()));
            d.add(sprite.texture() ? sprite.texture()->name() : std::string());
            const engine::Rect r = sprite.textureRect();
            for (float f : {r.origin.x, r.origin.y, r.size.width, r.size.height}) d.add(f);
            d.add(uint64_t(sprite.flipX()) | uint64_t(sprite.flipY()) << 1 |
                  uint64_t(sprite.blendMode()) << 2);
            break;
        }
        case engine::Node::Kind::Label: {
            const auto& label = static_cast<const engine::Label&>(node);
            d.add(label.text());
            d.add(label.fontFile());
            d.add(label.fontSize());
            d.add(label.box().width);
            d.add(label.box().height);
            d.add(uint64_t(label.fontKind()) | uint64_t(label.alignment()) << 2);
            break;
        }
        case engine::Node::Kind::Plain:
        case engine::Node::Kind::Clip:
            break;
    }
    // Children in drawing order, each closed off so a moved subtree reads differently from
    // a flattened one.
    for (const auto& child : node.children()) addNode(d, *child);
    d.add(uint64_t(0xC105ED));
}

}  // namespace

uint64_t frameFingerprint(const engine::Node& root) {
    Digest d;
    addNode(d, root);
    return d.value();
}

}  // namespace desktop
