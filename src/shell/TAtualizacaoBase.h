#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TDBUtils;

// Brings a database of an earlier release up to the structure and reference rows of this one,
// driven by the version row of SFGTBT22_PARAMETRO_SISTEMA. The steps run in order, each one only
// when the version (read again before it) lies in its range, and each ends by writing its new
// version, so an old database goes through every step it lacks and a current one through none:
//
//   2.0.0 ≤ v < 2.0.2 → 2.0.2  identification-key tables: keys and column types
//   2.0.2 ≤ v < 2.0.3 → 2.0.3  the identification key's column type
//   2.0.3 ≤ v < 2.0.4 → 2.0.4  occupation codes
//   2.0.4 ≤ v < 2.0.5 → 2.0.5  occupation codes
//
// Versions are compared as texts. A database below 2.0.0 is left alone.
//
// After the steps, whatever the version, the key of SFGTBG15_ENVIO_EMPRESA is brought to take the
// company row's number (NU_ENVIO_EMPRESA) when it does not yet; a failure there is reported in
// Falha() like a step's.
//
// Then, whatever the version, one more step of structure this release's databases may lack:
// the identification-key file's identification (NU_IDENTIFICADOR_ARQUIVO of SFGTBG19 to 21)
// held as text, VARCHAR(20), where an earlier build of this release made it an integer; the
// numbers stored become their texts. It looks at each column's type first, so it does nothing
// on a database that has them, and an interrupted run completes the next time.
//
// A step that fails is undone and ends silently; the next steps still look at the version. The
// steps of data run in one transaction with their version row. The steps of structure run each
// statement on its own (structure changes are committed one by one) and write the version row
// only when the structure is in place; they check the system tables before dropping or adding a
// key, so a step interrupted half-way simply runs again the next time.
class TAtualizacaoBase {
public:
    explicit TAtualizacaoBase(TDBUtils& banco);

    // Runs the steps; answers the versions the steps that ran reached (empty when none ran).
    // Never raises.
    QStringList Executar();
    // The current version, trimmed; empty when the table has no row or cannot be read.
    QString Versao() const;
    // The failure of the last step that failed (empty when none failed).
    const QString& Falha() const { return m_Falha; }

private:
    struct TPasso {
        QString minima;
        QString nova;
        QDate data;
        void (TAtualizacaoBase::*aplicar)();
    };

    void Passo1();
    void Passo2();
    void Passo3();
    void Passo4();
    bool ChaveEnvioEmpresaNumerada() const;
    void AjustarChaveEnvioEmpresa();
    void IdentificadorTexto();
    void GravarVersao(const QString& versao, const QDate& data);
    void IncluirOcupacoes(const QList<QPair<QString, QString>>& ocupacoes);
    bool RestricaoExiste(const QString& nome) const;
    void ExcluirRestricao(const QString& tabela, const QString& nome);
    void IncluirRestricao(const QString& nome, const QString& definicao);

    TDBUtils& m_Banco;
    QString m_Falha;
    const TPasso* m_Atual = nullptr;
};
