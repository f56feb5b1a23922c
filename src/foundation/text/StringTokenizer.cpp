#include "foundation/text/NumberText.h"

CVxStringTokenizer::CVxStringTokenizer(CVxString text, const CVxString& separator)
    : m_text(std::move(text)), m_separator(separator.GetAt(0))
{}

CVxString CVxStringTokenizer::NextToken()
{
    if (!HasMoreTokens())
        return {};
    const int start = m_position;
    const int separator = m_text.Find(m_separator, start);
    const int end = separator < 0 ? m_text.GetLength() : separator;
    m_position = end + 1;
    return m_text.Mid(start, end - start);
}

int CVxStringTokenizer::NextInt(int defaultValue)
{
    return NextToken().ToInt(defaultValue);
}

double CVxStringTokenizer::NextDouble(double defaultValue)
{
    return ScanDouble(NextToken(), defaultValue);
}

CVxStringArray CVxStringTokenizer::GetAllTokens()
{
    CVxStringArray tokens;
    while (HasMoreTokens())
        tokens.push_back(NextToken());
    return tokens;
}
