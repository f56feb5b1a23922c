#include "model/floor/Floor.h"

#include <algorithm>

namespace {

template <typename NewLayer>
void RenumberLayers(CVxPartSlots& parts, NewLayer newLayer)
{
    for (CVxPart& part : parts)
        part.Layer = newLayer(part.Layer);
}

} // namespace

void CVxFloor::SortPartsByLayer()
{
    std::stable_sort(Parts.begin(), Parts.end(),
                     [](const CVxPart& a, const CVxPart& b) { return a.Used && (!b.Used || a.Layer < b.Layer); });
}

void CVxFloor::MergeAllLayers()
{
    SortPartsByLayer();
    RenumberLayers(Parts, [](int) { return 0; });
    const CVxString name = Layers.GetName(0);
    Layers.Reset();
    Layers.SetName(0, name);
}

void CVxFloor::MergeVisibleLayers()
{
    SortPartsByLayer();
    int target = 0;
    while (!Layers.IsVisible(target))
        ++target;
    if (!Layers.Contains(target))
        return;

    RenumberLayers(Parts, [&](int layer) { return Layers.IsVisible(layer) ? target : layer; });
    for (int layer = Layers.GetCount() - 1; layer > target; --layer) {
        if (Layers.IsVisible(layer))
            RemoveLayer(layer);
    }
    Layers.Active = target;
}

bool CVxFloor::RemoveLayer(int index)
{
    if (!Layers.RemoveLayer(index))
        return false;
    for (CVxPart& part : Parts) {
        if (part.Layer == index)
            part.Used = false;
        else if (part.Layer > index)
            --part.Layer;
    }
    return true;
}

// These refuse a layer that does not exist, as the layer list does, so that no part is moved onto one.

void CVxFloor::SwapLayers(int a, int b)
{
    if (!Layers.Contains(a) || !Layers.Contains(b))
        return;
    RenumberLayers(Parts, [=](int layer) { return layer == a ? b : layer == b ? a : layer; });
    Layers.SwapLayers(a, b);
    Layers.Active = b;
}

void CVxFloor::MoveLayer(int from, int to)
{
    if (!Layers.Contains(from) || !Layers.Contains(to))
        return;
    const int towardsGap = from < to ? -1 : 1;
    RenumberLayers(Parts, [=](int layer) {
        if (layer == from)
            return to;
        return layer >= std::min(from, to) && layer <= std::max(from, to) ? layer + towardsGap : layer;
    });
    Layers.MoveLayer(from, to);
}
