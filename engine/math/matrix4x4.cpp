/*
 * Builds, multiplies, inverts and takes apart 4x4 transforms for column vectors. Element access
 * goes through bounds-checked operators backed by one table of member pointers, and the other
 * methods mix these with direct member access. One cofactor routine in double feeds both the
 * inverse and the determinant, which the plane transform and the signed scale rely on in turn.
 * Construction is layered the same way: LookAt goes through TRS, and TRS starts from Rotate.
 * Nothing is kept between calls.
 */
#include "engine/math/matrix4x4.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/math/format.h"
#include "engine/math/plane.h"

namespace engine {

namespace {

// Storage order: index r + 4c.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

void CheckIndex(bool ok) {
    if (!ok) throw std::out_of_range("Invalid matrix index!");
}

// Cofactor expansion in double; returns the determinant and fills `inv` with the adjugate.
double Adjugate(const Matrix4x4& mat, double inv[16]) {
    // The elements are widened before any product is formed, so the sums of triple products that
    // nearly cancel lose far less than they would in float.
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = mat[i];
    // m and inv share the r + 4c layout, so each entry is a signed cofactor already in its
    // transposed place. For example inv[4] is row 0, column 1: it uses neither column 0 nor row 1
    // of m, which makes it the cofactor of m[1].
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Column 0 of m times row 0 of the adjugate. For diag(2, 3, 4, 1), inv[0] is 12 and the result
    // 24, so inverse() gets 12 / 24 = 0.5.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const {
    // The cast only shares the check and lookup of the mutable overload; nothing is written
    // through it.
    return const_cast<Matrix4x4&>(*this)(row, column);
}
float& Matrix4x4::operator()(int row, int column) {
    // Row and column are checked separately because a bad pair can still give a valid index: row
    // 5, column 0 would land on index 5, which is m11.
    CheckIndex(row >= 0 && row < 4 && column >= 0 && column < 4);
    return this->*kElements[row + 4 * column];
}
float Matrix4x4::operator[](int index) const {
    return const_cast<Matrix4x4&>(*this)[index];
}
float& Matrix4x4::operator[](int index) {
    CheckIndex(index >= 0 && index < 16);
    return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int i) const {
    return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}
Vector4 Matrix4x4::GetRow(int i) const {
    return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}
void Matrix4x4::SetColumn(int i, const Vector4& c) {
    for (int r = 0; r < 4; ++r) (*this)(r, i) = c[r];
}
void Matrix4x4::SetRow(int i, const Vector4& row) {
    for (int c = 0; c < 4; ++c) (*this)(i, c) = row[c];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 r = MultiplyPoint3x4(p);
    // The bottom row gives w. With a Perspective matrix w is -z, so a point at z = -10 has its x,
    // y and z divided by 10.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    w = 1.0f / w;
    return {r.x * w, r.y * w, r.z * w};
}

Plane Matrix4x4::TransformPlane(const Plane& plane) const {
    Matrix4x4 it = inverse().transpose();
    Vector4 p = it * Vector4(plane.normal.x, plane.normal.y, plane.normal.z, plane.distance);
    return Plane(Vector3(p.x, p.y, p.z), p.w);
}

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    double det = Adjugate(*this, inv);
    // The test uses the double value, before any narrowing, and has no tolerance. A uniform scale
    // of 1e-20 has a determinant near 1e-60, which float would flush to 0, yet it still inverts
    // here to 1e20.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 out;
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(inv[i] / det);
    return out;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out(c, r) = (*this)(r, c);
    return out;
}

float Matrix4x4::determinant() const {
    double inv[16];
    return static_cast<float>(Adjugate(*this, inv));
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison, so a matrix multiplied by its own inverse can fail this through rounding.
    return Equals(identity());
}

Quaternion Matrix4x4::rotation() const {
    Vector3 x = Vector3(m00, m10, m20).normalized();
    Vector3 y = Vector3(m01, m11, m21).normalized();
    Vector3 z = Vector3(m02, m12, m22).normalized();
    // A mirrored basis can't be expressed as a quaternion, so its x axis is turned round.
    // lossyScale() negates x as well, and the two cancel: Scale(1, -1, 1) splits into a half turn
    // about z and a scale of (-1, 1, 1).
    if (Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f) x = -x;
    return detail::QuaternionFromBasis(x, y, z);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s(Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
              Vector3(m02, m12, m22).magnitude());
    // Lengths lose the sign, and the determinant only tells that an odd number of axes is
    // mirrored, not which. Putting it on x must stay in step with rotation().
    if (determinant() < 0.0f) s.x = -s.x;
    return s;
}

bool Matrix4x4::Equals(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i) {
        if (!detail::FloatEquals((*this)[i], o[i])) return false;
    }
    return true;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    // Scaling the columns of the rotation equals multiplying by Scale(s) on the right, without the
    // full product. Rotate leaves the last column and row as in the identity, so only the
    // translation remains to be filled in.
    Matrix4x4 m = Rotate(q);
    for (int r = 0; r < 3; ++r) {
        m(r, 0) *= s.x;
        m(r, 1) *= s.y;
        m(r, 2) *= s.z;
    }
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // The doubled components supply the factor 2 of the usual formula. A 90 degree turn about z
    // has z = w = 0.7071, so zz and wz are both 1, giving m00 = 0 and m10 = 1: x maps to y.
    float X = q.x * 2.0f, Y = q.y * 2.0f, Z = q.z * 2.0f;
    float xx = q.x * X, yy = q.y * Y, zz = q.z * Z;
    float xy = q.x * Y, xz = q.x * Z, yz = q.y * Z;
    float wx = q.w * X, wy = q.w * Y, wz = q.w * Z;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz), m.m10 = xy + wz, m.m20 = xz - wy;
    m.m01 = xy - wz, m.m11 = 1.0f - (xx + zz), m.m21 = yz + wx;
    m.m02 = xz + wy, m.m12 = yz - wx, m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The field of view is vertical, since only the x term is divided by aspect. At 90 degrees the
    // half-angle tangent is 1, so c is 1.
    float c = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = c / aspect;
    m.m11 = c;
    // With zNear = 1 and zFar = 3 these are -2 and -3. At z = -1 clip z is -1 with w = 1, and at z
    // = -3 it is 3 with w = 3, so depth runs from -1 to 1 after the divide. Equal planes would
    // divide by zero.
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 m;
    // Each axis is scaled to a width of 2 and then shifted to centre on 0. For left = 0 and right
    // = 800, m00 is 0.0025 and m03 is -1, so x = 400 maps to 0.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // This places an object in its parent space; it is not a view matrix. Its inverse has +Z
    // ahead, whereas Perspective expects -Z ahead.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product is built in a separate matrix, so the result can be assigned back to either
    // operand.
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out(r, c) =
                a(r, 0) * b(0, c) + a(r, 1) * b(1, c) + a(r, 2) * b(2, c) + a(r, 3) * b(3, c);
        }
    }
    return out;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
    }
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string s;
    for (int r = 0; r < 4; ++r) {
        s += fmt::format("{}\t{}\t{}\t{}\n", detail::FormatFixed((*this)(r, 0), 5),
                         detail::FormatFixed((*this)(r, 1), 5),
                         detail::FormatFixed((*this)(r, 2), 5),
                         detail::FormatFixed((*this)(r, 3), 5));
    }
    return s;
}

}  // namespace engine
