#pragma once

#include <QString>

#include <string_view>

enum class EVxToken { End, Word, Number, String, OpenBrace, CloseBrace, OpenBracket, CloseBracket };

/// Cuts VRML text into tokens, looking one ahead. The `Take` functions throw `CVxVrmlError` at any other token.
class CVxVrmlLexer {
public:
    explicit CVxVrmlLexer(std::string_view text);

    EVxToken Peek() const { return m_token; }
    bool IsAt(std::string_view word) const { return m_token == EVxToken::Word && m_text == word; }
    bool Accept(EVxToken token);
    bool Accept(std::string_view word);

    std::string_view Take(EVxToken token);
    std::string_view TakeWord() { return Take(EVxToken::Word); }
    double TakeNumber();
    QString TakeString();

    int Line() const;

private:
    void Advance();
    void SkipBlanksAndComments();
    size_t EndOfString() const;

    std::string_view m_source;
    size_t m_position = 0;
    EVxToken m_token = EVxToken::End;
    std::string_view m_text;
};
