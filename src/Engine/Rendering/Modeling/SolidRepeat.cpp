/*
 * Turns a "repeat" value into a list of transforms. A list of spots is taken as it stands, a plain
 * count makes a row, and a count of three numbers makes a grid. Errors leave with the field's name
 * attached.
 */
#include "Engine/Rendering/Modeling/SolidRepeat.h"

#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {
namespace {

constexpr int MostCopies = 10000;

struct Pattern {
    Value count;
    Vec3 step{0};
    Vec3 turn{0};
    Vec3 about{0};

    void DeclareFields(Fields& fields) {
        FIELD(count);
        FIELD(step);
        FIELD(turn);
        FIELD(about);
    }

    std::vector<Mat4> Row() const {
        std::vector<Mat4> copies;
        for (float i = 0; i < ReadInteger(count, 1, MostCopies); ++i) {
            // Moves the pivot to the origin, turns, then moves back and on by the steps. With
            // about (1, 0, 0) and half a turn about y, the origin lands on (2, 0, 0). Copy 0 stays
            // in place.
            copies.push_back(Placement(about + step * i, FromEuler(turn * i)) * Placement(-about));
        }
        return copies;
    }

    std::vector<Mat4> Grid() const {
        // Without a turn, about would cancel itself out, so the grid leaves it unused.
        Demand(turn == Vec3(0), "a grid cannot turn");
        Vec3 size;
        for (int axis = 0; axis < 3; ++axis) {
            size[axis] = static_cast<float>(ReadInteger(RequireItems(count, 3)[axis], 1, MostCopies));
        }
        // Multiplied as floats, because three counts of 10000 would overflow an int. A grid of 100
        // by 100 by 1 just fits.
        Demand(size.x * size.y * size.z <= MostCopies, "too many copies");
        std::vector<Mat4> copies;
        for (float z = 0; z < size.z; ++z) {
            for (float y = 0; y < size.y; ++y) {
                for (float x = 0; x < size.x; ++x) copies.push_back(Placement(step * Vec3(x, y, z)));
            }
        }
        return copies;
    }
};

struct Spots {
    std::vector<std::vector<float>> at;

    void DeclareFields(Fields& fields) { FIELD(at); }

    std::vector<Mat4> Copies() const {
        std::vector<Mat4> copies;
        for (const auto& spot : at) {
            Demand(spot.size() == 3 || spot.size() == 4, "a spot is [x, y, z] or [x, y, z, yaw]");
            copies.push_back(
                Placement({spot[0], spot[1], spot[2]}, AngleAxis(spot.size() > 3 ? spot[3] : 0, Axis::Up)));
        }
        return copies;
    }
};

}  // namespace

std::vector<Mat4> ReadSolidRepeat(const Value& repeat) {
    try {
        // The presence of "at" alone decides between spots and a pattern.
        if (repeat.Find("at")) return FromValue<Spots>(repeat).Copies();
        const auto pattern = FromValue<Pattern>(repeat);
        return repeat.At("count").IsArray() ? pattern.Grid() : pattern.Row();
    } catch (const DataError& error) {
        throw error.InField("repeat");
    }
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns stretches the solid along its own axes before it is turned and moved: at
    // scale 2 and position (5, 0, 0), unturned, (1, 0, 0) lands on (7, 0, 0).
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace Dunvark
