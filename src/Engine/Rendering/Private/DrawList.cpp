/*
 * Gathers instances and turns them into instanced draws. Add stores items, and Finish sorts
 * pointers to them, merges neighbours of equal state into batches and uploads the instances in
 * that same order. Draw then points the instance inputs at one batch's stretch of the buffer, so
 * Finish must come after the last Add and before any Draw.
 */
#include "Engine/Rendering/Private/DrawList.h"

#include <tuple>

namespace Dunvark {

void DrawList::Add(const DrawState& state, const Instance& instance, float distance) {
    if (state.indexCount > 0) items_.push_back({state, instance, distance});
}

void DrawList::SortItems() {
    order_.clear();
    for (const Item& item : items_) order_.push_back(&item);
    // Partitioning may shuffle the items. Both sorts therefore end on the address, which follows
    // the order of adding and settles ties the same way each time.
    const auto blended = std::partition(order_.begin(), order_.end(),
                                        [](const Item* item) { return item->state.blend == Blend::Opaque; });
    std::sort(order_.begin(), blended, [](const Item* a, const Item* b) {
        return std::tie(a->state, a->distance, a) < std::tie(b->state, b->distance, b);
    });
    std::sort(blended, order_.end(),
              [](const Item* a, const Item* b) { return std::tie(b->distance, a) < std::tie(a->distance, b); });
}

void DrawList::Finish() {
    SortItems();
    instances_.clear();
    batches_.clear();
    opaqueCount_ = 0;
    for (const Item* item : order_) {
        // Blended items merge only when they are neighbours, to keep farthest first: states A, B,
        // A make three batches. Opaque ones are sorted by state, so each state makes one batch,
        // whose first item is its nearest.
        if (batches_.empty() || batches_.back().state != item->state) {
            batches_.push_back({item->state, item->distance, instances_.size(), 0});
            if (item->state.blend == Blend::Opaque) ++opaqueCount_;
        }
        ++batches_.back().instanceCount;
        instances_.push_back(item->instance);
    }
    // Only the batches move. Their firstInstance still points to the right instances, and also
    // indexes order_, which runs parallel to them.
    std::ranges::sort(std::span(batches_).first(opaqueCount_), {},
                      [&](const Batch& batch) { return std::pair(batch.distance, order_[batch.firstInstance]); });
    buffer_.Upload(GL_ARRAY_BUFFER, instances_);
}

void DrawList::Draw(const Batch& batch, DrawStats& stats) const {
    const DrawState& state = batch.state;
    state.mesh->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    const auto feed = [&](GLuint location, GLenum type, size_t offset) {
        // OpenGL ES 3.0 has no draw call that takes a first instance, so the offset moves the
        // inputs instead: a batch that starts at 10 skips ten whole instances.
        Gl::Attribute(location, 4, type, sizeof(Instance), batch.firstInstance * sizeof(Instance) + offset, 1);
    };
    for (GLuint row = 0; row < 3; ++row) feed(5 + row, GL_FLOAT, offsetof(Instance, rows) + row * sizeof(Vec4));
    feed(8, GL_FLOAT, offsetof(Instance, uvTransform));
    feed(9, GL_UNSIGNED_BYTE, offsetof(Instance, color));
    feed(10, GL_UNSIGNED_BYTE, offsetof(Instance, paint));

    if (state.texture) state.texture->Bind();
    (state.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // Mirroring reverses the winding of the triangles, so the front face is reversed with it.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, state.indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
    stats.CountDraw(static_cast<size_t>(state.indexCount / 3) * batch.instanceCount);
}

}  // namespace Dunvark
