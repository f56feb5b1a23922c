#include "scene/Outlines.h"

CVxPolygon FlattenCurves(const CVxPolygon& polygon, int steps)
{
    CVxPolygon flat({}, polygon.orientation);
    int pairIndex = 0;
    for (int i = 0; i < polygon.GetVertexCount(); ++i) {
        flat.vertices.push_back(polygon.vertices[i]);
        if (polygon.HasFlagPerVertex() && polygon.curvedFlags[i]) {
            const CVxBezier curve = polygon.GetEdgeBezier(i, pairIndex, false);
            for (int step = 1; step < steps; ++step)
                flat.vertices.push_back(BezierPoint(curve, double(step) / steps));
        }
        if (polygon.vertexTags.size() == polygon.vertices.size())
            flat.vertexTags.resize(flat.vertices.size(), polygon.vertexTags[i]);
    }
    return flat;
}

bool IsAnticlockwise(const CVxPolygon& polygon)
{
    bool anticlockwise = false;
    polygon.GetArea(&anticlockwise);
    return anticlockwise;
}
