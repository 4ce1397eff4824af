#pragma once

#include <QLineEdit>

// The text field of the data frames. Optional rules: a key filter (digits only; letters and
// blank only; letters, digits and blank only; the e-mail characters; the name filters, which
// rewrite whatever reaches the field through TFiltroNome), zero completion on leaving the field
// (CompletarZerosDireita), overwrite mode, and the focus handed to the next control when the
// text reaches the maximum length with the caret at its end.
class TEdicao : public QLineEdit {
    Q_OBJECT

public:
    // Nome: a person's name (upper-case letters and blanks); NomeDigitos: a corporate name
    // (upper-case letters, digits and blanks); both upper-case and strip accents as typed.
    enum class TFiltro { Nenhum, Digitos, Letras, LetrasDigitos, Email, Nome, NomeDigitos };

    explicit TEdicao(QWidget* parent = nullptr);

    void DefinirFiltro(TFiltro filtro);
    TFiltro Filtro() const { return m_Filtro; }
    // Leaving the field rewrites a non-zero number with leading zeros up to the maximum length.
    void DefinirCompletarZerosDireita(bool completar) { m_CompletarZeros = completar; }
    bool CompletarZerosDireita() const { return m_CompletarZeros; }
    // A typed character replaces the one after the caret.
    void DefinirSobrescrever(bool sobrescrever) { m_Sobrescrever = sobrescrever; }
    bool Sobrescrever() const { return m_Sobrescrever; }

    // Whether a typed character passes a filter (backspace always passes). Letters are 'A' to
    // 'Z' and 'a' to 'z', as the register's rules accept them; the name filters also let
    // through the accented letters they turn into those.
    static bool AceitaCaractere(TFiltro filtro, QChar caractere);
    // Shows a text in the form the field gives it: with zero completion, a number with its
    // leading zeros (as leaving the field writes it).
    void DefinirValor(const QString& texto);
    // The text a number takes when the field is left with zero completion: the digits with
    // leading zeros up to the length; any other text (not a number, zero, a length not above
    // the text's) unchanged.
    static QString CompletarZeros(const QString& texto, int tamanho);

    // The widest value the field is sized for: its maximum length of the widest digit for a
    // digits-only field; for a text field the first capital letters, as many as its maximum
    // length up to TLarguraCampo::CaracteresVisiveis (a longer text scrolls).
    QString TextoMaisLargo() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // The user left the field (after the zero completion).
    void Saida();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void AvancarQuandoCheio();

    TFiltro m_Filtro = TFiltro::Nenhum;
    bool m_CompletarZeros = false;
    bool m_Sobrescrever = false;
};
