#pragma once
// A point of the analytics geometry: two float coordinates. A plain value,
// not a record: it has no type id and no mapper of its own; the records that
// hold points write them with writePoint and readPoint below.

class TiXmlElement;

class KVPoint
{
public:
    KVPoint() = default;
    KVPoint(float x, float y) noexcept : m_Xval(x), m_Yval(y) {}

    float getXval() const noexcept { return m_Xval; }
    void setXval(float x) noexcept { m_Xval = x; }
    float getYval() const noexcept { return m_Yval; }
    void setYval(float y) noexcept { m_Yval = y; }

    bool operator==(const KVPoint& other) const noexcept = default;

private:
    float m_Xval = 0.0f;
    float m_Yval = 0.0f;
};

namespace kv::analytics
{
// A point as the attributes "Xval" and "Yval" ("%f") of `element`.
void writePoint(TiXmlElement& element, const KVPoint& point);
// The point in the attributes "Xval" and "Yval" of `element`; a missing
// coordinate is 0.
KVPoint readPoint(const TiXmlElement& element);
} // namespace kv::analytics
