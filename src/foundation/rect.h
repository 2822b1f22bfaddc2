/*
 * A rectangle of four 16-bit edges, each with a getter and a setter overload of the same name.
 */
#pragma once
// A plain rectangle record of 16-bit edges.

#include <cstdint>

namespace ruvo {

class clsRECT {
public:
    int16_t Top() const { return top_; }
    void Top(int16_t value) { top_ = value; }
    int16_t Left() const { return left_; }
    void Left(int16_t value) { left_ = value; }
    int16_t Bottom() const { return bottom_; }
    void Bottom(int16_t value) { bottom_ = value; }
    int16_t Right() const { return right_; }
    void Right(int16_t value) { right_ = value; }

private:
    // All edges start at 0; the setters accept any values, whether top lies below bottom or not.
    int16_t top_ = 0;
    int16_t left_ = 0;
    int16_t bottom_ = 0;
    int16_t right_ = 0;
};

}  // namespace ruvo
