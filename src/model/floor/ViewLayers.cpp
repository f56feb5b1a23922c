#include "model/floor/ViewLayers.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"

#include <algorithm>
#include <functional>

void CVxViewLayers::Reset()
{
    m_layers.assign(1, Layer());
    Active = 0;
    m_visibility3D = true;
}

void CVxViewLayers::AddLayer(const CVxString& name)
{
    m_layers.emplace_back().Name = name;
}

bool CVxViewLayers::RemoveLayer(int index)
{
    if (!Contains(index) || GetCount() == 1)
        return false;
    m_layers.erase(m_layers.begin() + index);
    return true;
}

void CVxViewLayers::SwapLayers(int a, int b)
{
    if (Contains(a) && Contains(b))
        std::swap(m_layers[a], m_layers[b]);
}

void CVxViewLayers::MoveLayer(int from, int to)
{
    if (!Contains(from) || !Contains(to))
        return;
    Layer moved = std::move(m_layers[from]);
    m_layers.erase(m_layers.begin() + from);
    m_layers.insert(m_layers.begin() + to, std::move(moved));
}

CVxString CVxViewLayers::GetName(int index) const
{
    return Contains(index) ? m_layers[index].Name : CVxString();
}

void CVxViewLayers::SetName(int index, const CVxString& name)
{
    if (Contains(index))
        m_layers[index].Name = name;
}

void CVxViewLayers::SetVisible(int index, bool visible)
{
    if (Contains(index))
        m_layers[index].Visible = visible;
}

void CVxViewLayers::SetTransparency(int index, int percent)
{
    if (Contains(index))
        m_layers[index].Transparency = percent;
}

int CVxViewLayers::GetActiveVisibleLayer() const
{
    if (IsVisible(Active))
        return Active;
    const auto visible = std::find_if(m_layers.begin(), m_layers.end(), std::mem_fn(&Layer::Visible));
    return visible == m_layers.end() ? 0 : static_cast<int>(visible - m_layers.begin());
}

void CVxViewLayers::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    writer.WriteInt("Count", GetCount());
    writer.WriteInt("Active", Active);
    writer.WriteBool("Visibility3D", m_visibility3D);
    int index = 0;
    for (const Layer& layer : m_layers) {
        CVxString text = CVxString::Formatted("%d|%s", int(layer.Visible), MaskFieldSeparators(layer.Name));
        if (layer.Transparency > 0)
            text += CVxString::Formatted("|%i", layer.Transparency);
        writer.WriteString(CVxStringA::Formatted("Layer%02d", index++), text);
    }
}

void CVxViewLayers::ReadSection(CVxIniFileReader& reader)
{
    reader.ReadSection(this);
    if (m_layers.empty())
        m_layers.emplace_back();
}

void CVxViewLayers::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Count") {
        m_layers.clear();
        Active = 0;
    } else if (key == "Active") {
        Active = ParseIniInt(value, Active);
    } else if (key == "Visibility3D") {
        m_visibility3D = ParseIniBool(value, m_visibility3D);
    } else if (key.StartsWith("Layer") && key != "Layer" && value.GetLength() > 1) {
        if (GetCount() >= kMaxLayers) {
            reader.Failure = EVxReadFailure::TooManyLayers;
            return;
        }
        CVxStringTokenizer fields(value, "|");
        Layer& layer = m_layers.emplace_back();
        layer.Visible = fields.NextToken() == "1";
        layer.Name = fields.NextToken();
        layer.Transparency = fields.HasMoreTokens() ? fields.NextInt(100) : 0;
    }
}
