#pragma once

#include "TDataHora.h"
#include "TEnvioEmpregado.h"
#include "TEnvioEmpresa.h"
#include "TNegocio.h"

#include <QList>
#include <QString>
#include <memory>

// The record of a file sent to the bank (a row of SFGTBG13_PROTOCOLO with the description of
// its file kind from SFGTBT12_TIPO_ARQUIVO): the protocol number and receipt time the channel
// returned (together the key), the file kind, the identifier written in the file's header, the
// certificate used, and, once the bank's answer is loaded, the return time and whether the
// file was valid. Its copies of what was sent — every line (SFGTBG14_OCORRENCIA_GUIA), company
// (SFGTBG15_ENVIO_EMPRESA) and worker (SFGTBG16_ENVIO_EMPREGADO) — hang from the key and follow
// it when it is rewritten or deleted.
//
// Every operation answers success and swallows a database failure (message 0144), except
// Excluir, which passes it on. Statements run in the access object's transaction when one is
// active.
class TProtocolo : public TNegocio {
public:
    // The provisional key a file is built under before the channel returns the real one.
    static constexpr const char* kProtocoloProvisorio = "XX";
    static constexpr TDateTime kDataProvisoria = 37987; // 01/01/2004

    explicit TProtocolo(TDBUtils* banco = nullptr);
    ~TProtocolo() override;

    // Inserts the protocol as valid ("S"); the certificate, the kind and the return time are
    // left out when not known. A kind 0 is looked up by its description first.
    bool Incluir();
    // Updates identifier, kind, return time, valid flag and certificate of the row with the key.
    bool Alterar();
    // Deletes the row with the key, and with it its lines, companies and workers. A database
    // failure is passed on (EBancoDados).
    bool Excluir();
    // Number and identifier "XX", send time 01/01/2004, then Incluir.
    bool IncluirProvisorio();
    // Rewrites the provisional row with the number, identifier and send time now held (its
    // lines, companies and workers follow the key). True when no provisional row is left and
    // the row with the new key exists.
    bool ConfirmarProtocolo();

    // One line of the sent file, numbered from 1.
    bool IncluirLinha(int numero, const QString& linha);
    // A company of the sent file (NU_ENVIO_EMPRESA its number); unknown columns left out.
    bool IncluirEnvioEmpresa(const TEnvioEmpresa& empresa);
    // Sets the known columns of the company's row (name, total, bar code, collection date).
    bool AlterarEnvioEmpresa(const TEnvioEmpresa& empresa);
    // A worker of the sent file (NU_ENVIO_EMPRESA 1); unknown columns left out.
    bool IncluirEnvioEmpregado(const TEnvioEmpregado& empregado);
    // Each company row of the protocol takes the sum of its workers' totals. False when the
    // protocol has no worker.
    bool TotalizarEnvioEmpresas();

    // Every protocol whose kind is in the list, ordered by kind description and send time;
    // loads the first. False when none (or an empty list).
    bool ListarPorTipos(const QList<int>& tipos);
    // The protocol with the file identifier, or with the number; loads it. False when none.
    bool ConsultarPorIdentificador(const QString& identificador);
    bool ConsultarPorProtocolo(const QString& protocolo);
    // The bank's answer to the file with the identifier now held: loads it, sets the valid flag
    // ("S" or "N") and the return time (the given one, or the server's current date when
    // none), then Alterar. False when no protocol has the identifier.
    bool RegistrarRetorno(const QString& valido, TDateTime dataRetorno = NullDate);
    // The protocol of the company row with the bar code becomes valid, returned at the server's
    // current date. True also when no company row has the bar code.
    bool ConfirmarPorCodigoBarras(const QString& codigoBarras);
    // The processing date of the company rows with the bar code.
    bool GravarDataProcessamento(const QString& codigoBarras, TDateTime data);
    // The company rows of the protocol, by inscription; nullptr on a failure.
    std::unique_ptr<TResultado> EmpresasDoEnvio();
    // The distinct worker rows of one company of the protocol, by PIS; nullptr on a failure.
    std::unique_ptr<TResultado> EmpregadosDoEnvio(int tipoInscricao, qint64 inscricao);

    // Writes the control companion of the generated file NomeArquivo(), named exactly as it was
    // generated (".VSK", or ".vsk" for a resend request): ArquivoControle() with one line, the
    // control number of the file's local last-modification date and time. False when the file
    // does not exist or the companion cannot be written.
    bool GravarArquivoControle();
    // The control companion of a generated file: its name with the extension ".VS1".
    static QString ArquivoControle(const QString& arquivo);

    // Clears every field: texts empty, identifier "1", dates null, kind 0, valid "S".
    void LimparCampos() { Limpar(); }

    const QString& Protocolo() const { return m_Protocolo; }
    void DefinirProtocolo(const QString& valor) { m_Protocolo = valor; }
    TDateTime DataEnvio() const { return m_DataEnvio; }
    void DefinirDataEnvio(TDateTime valor) { m_DataEnvio = valor; }
    // 3 rescission file, 6 resend request, 7 balance request, 9 retransmitted rescission file.
    int TipoArquivo() const { return m_TipoArquivo; }
    void DefinirTipoArquivo(int valor) { m_TipoArquivo = valor; }
    const QString& DescricaoArquivo() const { return m_DescricaoArquivo; }
    void DefinirDescricaoArquivo(const QString& valor) { m_DescricaoArquivo = valor; }
    const QString& IdentificadorArquivo() const { return m_IdentificadorArquivo; }
    void DefinirIdentificadorArquivo(const QString& valor) { m_IdentificadorArquivo = valor; }
    const QString& Certificado() const { return m_Certificado; }
    void DefinirCertificado(const QString& valor) { m_Certificado = valor; }
    TDateTime DataRetorno() const { return m_DataRetorno; }
    void DefinirDataRetorno(TDateTime valor) { m_DataRetorno = valor; }
    const QString& ArquivoValido() const { return m_ArquivoValido; }
    void DefinirArquivoValido(const QString& valor) { m_ArquivoValido = valor; }
    // The generated file's path, as generated (not stored).
    const QString& NomeArquivo() const { return m_NomeArquivo; }
    void DefinirNomeArquivo(const QString& valor) { m_NomeArquivo = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    // The key of the protocol now held, as statement parameters.
    TParametros Chave() const;
    bool Executar(const QString& sql, const TParametros& parametros);
    bool Carregar(const QString& condicao, const TParametros& parametros, const QString& ordem = QString());
    std::unique_ptr<TResultado> Ler(const QString& sql, const TParametros& parametros);

    QString m_Protocolo;
    TDateTime m_DataEnvio = NullDate;
    int m_TipoArquivo = 0;
    QString m_DescricaoArquivo;
    QString m_IdentificadorArquivo = QStringLiteral("1");
    QString m_Certificado;
    TDateTime m_DataRetorno = NullDate;
    QString m_ArquivoValido = QStringLiteral("S");
    QString m_NomeArquivo;
};
