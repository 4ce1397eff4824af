#pragma once

#include <QValidator>

// The input filter of the name fields: what the user types, pastes or composes becomes, at
// once, the characters the register's name rules accept. Letters are upper-cased and lose their
// accents ("é" and "ç" become "E" and "C"), blanks stay, digits stay only where the name may
// hold them (corporate names), and anything else is dropped.
class TFiltroNome : public QValidator {
    Q_OBJECT

public:
    explicit TFiltroNome(bool digitos, QObject* parent = nullptr);

    // The text as the filter leaves it.
    static QString Filtrar(const QString& texto, bool digitos);
    // The character a typed one becomes; the null character when it is dropped.
    static QChar Caractere(QChar caractere, bool digitos);

    bool Digitos() const { return m_Digitos; }

    // Rewrites the text (the caret keeps its place among the characters kept); always
    // acceptable.
    State validate(QString& texto, int& posicao) const override;

private:
    bool m_Digitos;
};
