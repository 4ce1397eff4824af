#pragma once

#include "TCampoArquivo.h"
#include "TDadosInconsistencia.h"
#include "TNegocio.h"

#include <QString>
#include <QStringList>
#include <memory>

class TComando;
class TInconsistencia;

// An exchange file the system reads: opens it, decodes its bytes once (Windows-1252), holds
// its lines (ended by CR LF or LF), cuts fixed-width fields from them and records the
// inconsistencies found in it, each with the file kind and its line number.
//
// Opening answers false on a failure and raises nothing. Recording an inconsistency raises
// EArquivoInterrompido when the row cannot be written (its message number is then 0396 for a
// message missing from the catalogue, else 0144).
class TArquivo : public TNegocio {
public:
    // A file larger than this is not an exchange file of the system.
    static constexpr qint64 kTamanhoMaximo = 512LL * 1024 * 1024;

    explicit TArquivo(TDBUtils* banco = nullptr);
    ~TArquivo() override;

    const QString& NomeArquivo() const { return m_NomeArquivo; }
    void DefinirNomeArquivo(const QString& nome) { m_NomeArquivo = nome; }
    // NU_ARQUIVO of the inconsistencies (1 for the payroll file).
    int TipoArquivo() const { return m_TipoArquivo; }
    void DefinirTipoArquivo(int tipo) { m_TipoArquivo = tipo; }
    // When set, inconsistencies are written through this statement object (its own
    // transaction); otherwise through a statement object of the file created on first use, so
    // they never take part in the default transaction.
    void DefinirComando(TComando* comando) { m_Comando = comando; }

    // False when the name is empty, its folder does not exist, or (with the flag) the file is
    // already open.
    bool ValidarCaminho(bool verificarAberto) const;
    // Reads the whole file into the lines; false (file not open) on any failure, with the
    // reason in MotivoFalha(). Only a regular file of at most kTamanhoMaximo bytes is read: a
    // device, a FIFO or a folder is refused before anything is read from it.
    bool AbrirLeitura();
    // Why the last AbrirLeitura failed, for the user ("não é um arquivo comum", ...); empty
    // when it did not fail or the path itself was unusable.
    const QString& MotivoFalha() const { return m_MotivoFalha; }
    void Fechar();
    bool Aberto() const { return m_Aberto; }
    // Takes a whole file handed as bytes (by the transmission channel, or read from disk):
    // decodes them once as Windows-1252 and splits the lines (CR LF or LF). Binario() tells
    // whether they were text.
    void DefinirBytes(const QByteArray& bytes);
    // Whether the bytes read hold a NUL byte or a byte Windows-1252 does not define (0x81,
    // 0x8D, 0x8F, 0x90, 0x9D): a binary file, not a text exchange file.
    bool Binario() const { return m_Binario; }

    const QStringList& Linhas() const { return m_Linhas; }
    QStringList& Linhas() { return m_Linhas; }
    // Replaces the lines (a file built in memory).
    void DefinirLinhas(const QStringList& linhas) { m_Linhas = linhas; }

    // The field cut from a line; shorter when the line ends first.
    static QString Campo(const QString& linha, const TCampoArquivo& campo);
    // The field's label followed by its value.
    static QString Rotulado(const QString& linha, const TCampoArquivo& campo);

    // Deletes every inconsistency of the file kind; false on a failure.
    virtual bool LimparInconsistencias();
    // Records one inconsistency at a line (0: the file as a whole) with the four-digit message
    // number; raises EArquivoInterrompido when the row cannot be written.
    virtual void RegistrarInconsistencia(const TDadosInconsistencia& dados, int mensagem, int linha);
    // Commits the inconsistencies recorded since the last call (they are written in one
    // transaction of their statement object, apart from the default one); false on a failure.
    bool ConfirmarInconsistencias();
    // How many inconsistencies this object recorded.
    int QuantidadeInconsistencias() const { return m_Quantidade; }

    // The message number of the run's outcome ("0396" when the run was interrupted).
    const QString& MensagemResultado() const { return m_MensagemResultado; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void DefinirMensagemResultado(const QString& numero) { m_MensagemResultado = numero; }

private:
    TComando* ComandoInconsistencias();
    bool LerBytes(QByteArray& bytes);

    bool m_Aberto = false;
    bool m_Binario = false;
    QString m_NomeArquivo;
    QString m_MotivoFalha;
    int m_TipoArquivo = 0;
    int m_Quantidade = 0;
    QString m_MensagemResultado;
    TComando* m_Comando = nullptr;
    std::unique_ptr<TComando> m_ComandoProprio;
    std::unique_ptr<TInconsistencia> m_Inconsistencia;
    QStringList m_Linhas;
};
