#pragma once

#include "TNegocio.h"

#include <QString>
#include <memory>

class TEndereco;

// What every inscription holder of SFGTBG02_EMPRESA has — key (type 1 CNPJ, 2 CEI, and the
// number), corporate name, address, telephone, contact, e-mail and the row state ("E" company
// only, "R" responsible party only, "A" both) — and the validation rules of those fields.
// The base of TEmpresa and TResponsavel.
//
// Validations never raise: they set the four-digit message number and answer true or false.
class TEstabelecimento : public TNegocio {
public:
    explicit TEstabelecimento(TDBUtils* banco = nullptr);
    ~TEstabelecimento() override;

    // The base select of the table: every column the establishment and the company read.
    static QString ColunasBase(const QString& alias = QString());

    // Base select where type and number match, any state; loads the first row when there is
    // one. A database failure gives 0144 and false.
    bool ConsultarPorInscricao(int tipo, qint64 numero);

    // Type 1: the number with 14 digits; type 2: with 12 digits; any other type: "0".
    QString InscricaoFormatada() const;

    // 1 CNPJ, 2 CEI.
    int TipoInscricao() const { return m_TipoInscricao; }
    void DefinirTipoInscricao(int valor) { m_TipoInscricao = valor; }
    // Digits; loaded as 14 digits with leading zeros.
    const QString& Inscricao() const { return m_Inscricao; }
    void DefinirInscricao(const QString& valor) { m_Inscricao = valor; }
    qint64 InscricaoNumero() const;
    const QString& RazaoSocial() const { return m_RazaoSocial; }
    void DefinirRazaoSocial(const QString& valor) { m_RazaoSocial = valor; }
    // The owned address, created on first call.
    TEndereco& Endereco();
    const QString& Contato() const { return m_Contato; }
    void DefinirContato(const QString& valor) { m_Contato = valor; }
    const QString& Telefone() const { return m_Telefone; }
    void DefinirTelefone(const QString& valor) { m_Telefone = valor; }
    const QString& DDD() const { return m_DDD; }
    void DefinirDDD(const QString& valor) { m_DDD = valor; }
    const QString& Email() const { return m_Email; }
    void DefinirEmail(const QString& valor) { m_Email = valor; }
    // "E", "R" or "A".
    const QString& Estado() const { return m_Estado; }
    void DefinirEstado(const QString& valor) { m_Estado = valor; }

    // 0129 unless the type is 1 or 2.
    bool ValidarTipoInscricao();
    // Type 1: CNPJ check digits, else 0021; type 2: CEI check digit, else 0018; other types pass.
    bool ValidarInscricao();
    // 0177: not empty, no leading blank (then trimmed and stored back), only blanks, digits and
    // 'A' to 'Z' once upper-cased, no letter or blank three times in a row; with
    // `espacoDuplo`, no two blanks in a row.
    bool ValidarRazaoSocial(bool espacoDuplo);
    // The value becomes its integer written with four digits; 0024 unless all digits, at least
    // two long and with fewer than three "0".
    bool ValidarDDD();
    // 0128; the trimmed value is stored back.
    bool ValidarTelefone();
    // 0065 unless empty or exactly one '@', at least one '.' and no other character than
    // letters, digits, '-' and '_'.
    bool ValidarEmail();

    // No letter or blank three or more times in a row (digits may repeat), compared in upper
    // case.
    static bool SemTriplaLetraOuEspaco(const QString& texto);

    // Clears every field and the message number.
    void LimparCampos() { Limpar(); }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

    // Loads the first row of the owned result when there is one.
    void CarregarPrimeiro();

private:
    TDBUtils* m_BancoInformado;
    int m_TipoInscricao = 0;
    QString m_Inscricao;
    QString m_RazaoSocial;
    std::unique_ptr<TEndereco> m_Endereco;
    QString m_Contato;
    QString m_Telefone;
    QString m_DDD;
    QString m_Email;
    QString m_Estado;
};
