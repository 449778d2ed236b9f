/*
 * Turns a stack of rings into a triangle mesh with normals, texture coordinates and shared
 * vertices. SkinMesher walks the bands between neighbouring rings, then caps the ends, and passes
 * each triangle through AddTriangle, which drops slivers, adds to a signed volume and welds equal
 * corners. Only when all triangles are in does the volume's sign tell whether the whole mesh must
 * be turned round. Rings must exist and have equally many points.
 */
#include "Engine/Rendering/Modeling/Skin.h"

#include <map>

namespace Dunvark {
namespace {

/// Twice the area, in square metres, below which a face is dropped.
constexpr float TinyArea = 1e-10f;

/// Unlike Normalized, this bears the tiny cross products of millimetre-sized faces.
Vec3 Direction(Vec3 v) { return Length(v) > TinyArea ? v / Length(v) : Vec3(0); }

// A fan of cross products, as long as twice the ring's area. Parts of a concave ring that the fan
// covers wrongly cancel out.
Vec3 AreaVector(const Skin::Ring& ring) {
    Vec3 sum(0);
    for (size_t i = 2; i < ring.size(); ++i) sum += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

// A limit of 0 keeps even flat neighbours apart. With a limit below 90 degrees a vanished face
// never counts as smooth, since its direction is zero and the cosine is positive.
bool BendsLessThan(Vec3 a, Vec3 b, float degrees) {
    return degrees > 0 && Dot(Direction(a), Direction(b)) > std::cos(degrees * Deg2Rad);
}

// Refers to the skin without copying it, so the skin must outlive the mesher. Build moves the mesh
// out, so a mesher serves once.
class SkinMesher {
public:
    SkinMesher(const Skin& skin, std::optional<Vec2> tile)
        : skin_(skin), rings_(skin.rings), columns_(rings_.front().size()), tile_(tile) {}

    Mesh Build() {
        float v = 0;
        for (size_t band = 0; band + 1 < rings_.size(); ++band) v = AddBand(band, v);
        if (rings_.front() != rings_.back()) {
            // The first ring is reversed so that its cap faces away from the last one.
            AddCap({rings_.front().rbegin(), rings_.front().rend()});
            AddCap(rings_.back());
        }
        if (volume_ < 0) TurnInsideOut();
        return std::move(mesh_);
    }

private:
    Vec3 Point(size_t ring, size_t column) const { return rings_[ring][column % columns_]; }

    /// As long as twice the face's area.
    Vec3 FaceVector(size_t band, size_t column) const {
        // The cross product of the diagonals still gives a normal when one edge has shrunk to a
        // point, as at the tip of a cone.
        return Cross(Point(band + 1, column + 1) - Point(band, column),
                     Point(band + 1, column) - Point(band, column + 1));
    }

    /// The normal along the face's earlier (0) or later (1) edge round the ring.
    Vec3 EdgeNormal(size_t band, size_t column, size_t edge) const {
        const Vec3 own = FaceVector(band, column);
        for (size_t step = 1; step < columns_; ++step) {
            // Walks on past collapsed faces, such as those between repeated points, to the next
            // real one. Adding columns_ before subtracting keeps the unsigned index from going
            // below zero.
            const Vec3 next = FaceVector(band, edge ? column + step : column + columns_ - step);
            if (Length(next) <= TinyArea) continue;
            // The unnormalised sum gives the larger face more weight. The neighbour forms the same
            // sum from its side, so both can share a vertex.
            return Direction(BendsLessThan(own, next, skin_.smoothAround) ? own + next : own);
        }
        return Direction(own);
    }

    Vec3 CornerNormal(size_t band, size_t column, size_t edge, size_t end) const {
        const Vec3 own = EdgeNormal(band, column, edge);
        // The first and last rings have no further band to blend with, so the shading breaks
        // there.
        if (end ? band + 2 == rings_.size() : band == 0) return own;
        const size_t next = end ? band + 1 : band - 1;
        const bool smooth = BendsLessThan(FaceVector(band, column), FaceVector(next, column), skin_.smoothAlong);
        return smooth ? Direction(own + EdgeNormal(next, column, edge)) : own;
    }

    /// Takes the distance across the bands so far and returns it with this band's added.
    float AddBand(size_t band, float v) {
        const float width = Distance(Point(band, 0), Point(band + 1, 0));
        float u = 0;
        for (size_t column = 0; column < columns_; ++column) {
            // The mean of both rings' lengths gives a tapering face the same texture width at
            // either end.
            const float length = (Distance(Point(band, column), Point(band, column + 1)) +
                                  Distance(Point(band + 1, column), Point(band + 1, column + 1))) /
                                 2;
            const auto corner = [&](size_t edge, size_t end) {
                return Vertex{Point(band + end, column + edge),
                              CornerNormal(band, column, edge, end),
                              {edge ? u + length : u, end ? v + width : v}};
            };
            const Vertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
            // Both halves run the same way round as FaceVector, so winding and normals agree and
            // can be flipped together.
            AddTriangle({a, b, d});
            AddTriangle({b, c, d});
            u += length;
        }
        return v + width;
    }

    void AddCap(const Skin::Ring& ring) {
        const Vec3 normal = Direction(AreaVector(ring));
        // A ring shrunk to a point or a line needs no cap.
        if (normal == Vec3(0)) return;
        const Vec3 right = Normalized(Cross(normal, std::abs(normal.y) > 0.9f ? Axis::Forward : Axis::Up));
        const Vec3 up = Cross(right, normal);
        Outline outline;
        // The flat copy serves for cutting and for texture coordinates in metres. The vertices
        // take the ring's own points, so that the cap meets the sides exactly.
        for (Vec3 point : ring) outline.emplace_back(Dot(point, right), Dot(point, up));
        const auto corner = [&](size_t i) { return Vertex{ring[i], normal, outline[i]}; };
        for (auto [a, b, c] : Triangulate(outline)) AddTriangle({corner(a), corner(b), corner(c)});
    }

    void AddTriangle(std::array<Vertex, 3> corners) {
        const Vec3 face = Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        if (Length(face) <= TinyArea) return;
        // Six times the signed volume of the tetrahedron from the skin's first point to this
        // triangle. Over a closed surface the sum is positive when the triangles face outward.
        volume_ += Dot(corners[0].position - Point(0, 0), face);
        for (Vertex& corner : corners) {
            // Without any smoothing each triangle takes its own normal, as the two halves of a
            // twisted face differ.
            if (skin_.smoothAround == 0 && skin_.smoothAlong == 0) corner.normal = Direction(face);
            corner.uv = tile_ ? corner.uv / *tile_ : Vec2(0);
            mesh_.indices.push_back(Weld(corner));
        }
    }

    uint32_t Weld(const Vertex& vertex) {
        constexpr float NormalSteps = 256;
        // Rounding lets normals that differ only by calculation error share a vertex: 0.7071 and
        // 0.7085 both become 181. The vertex added first keeps its unrounded normal.
        const Vec3 p = vertex.position, n = glm::round(vertex.normal * NormalSteps);
        const auto [entry, isNew] = welded_.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, vertex.uv.x, vertex.uv.y},
                                                        static_cast<uint32_t>(mesh_.vertices.size()));
        if (isNew) mesh_.vertices.push_back(vertex);
        return entry->second;
    }

    void TurnInsideOut() {
        // Reversing the whole list also reverses the corners within each triangle.
        std::ranges::reverse(mesh_.indices);
        for (Vertex& vertex : mesh_.vertices) vertex.normal = -vertex.normal;
    }

    const Skin& skin_;
    const std::vector<Skin::Ring>& rings_;
    size_t columns_;
    std::optional<Vec2> tile_;
    Mesh mesh_;
    std::map<std::array<float, 8>, uint32_t> welded_;
    float volume_ = 0;  ///< only its sign matters
};

}  // namespace

// A section that runs from x towards y goes round the x and y axes the opposite way to the z axis.
// SkinMesher's volume test evens this out.
Vec3 SectionPoint(SolidAxis axis, Vec2 point, float along) {
    if (axis == SolidAxis::x) return {along, point.y, point.x};
    return axis == SolidAxis::y ? Vec3(point.x, along, point.y) : Vec3(point, along);
}

void Skin::AddRing(SolidAxis axis, const Outline& outline, float along, Vec2 scale, Vec2 offset) {
    // The scale acts before the offset: the point (1, 1) with scale 2 and offset (3, 0) lands on
    // (5, 2).
    Ring& ring = rings.emplace_back();
    for (Vec2 point : outline) ring.push_back(SectionPoint(axis, point * scale + offset, along));
}

Mesh Skin::ToMesh(std::optional<Vec2> tile) const { return SkinMesher(*this, tile).Build(); }

}  // namespace Dunvark
