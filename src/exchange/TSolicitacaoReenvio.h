#pragma once

#include "TArquivo.h"
#include "TConfiguracao.h"
#include "TEnvioArquivo.h"
#include "TGuiaReenvio.h"
#include "TInstalacao.h"
#include "TRelogio.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TUtilitarios;

// A request to the bank to send processed guides again: the guides asked for (one row each,
// checked as they are added), written as a file of 90-character records — header "0" with the
// responsible party and the file identifier, one detail "1" per guide (company, payment date,
// the 44-digit bar code), trailer "9" with the count — named "VASKRE" + local time
// "yyyymmddhhmmss" + ".vsk" in the installation's scratch folder, sent with the service "GEP"
// and recorded as a protocol of kind 6 with one company row per guide, numbered in the
// request's order (two guides of one company are two rows). A send that fails leaves no
// protocol and no company row; the files are deleted in every case.
//
// Message numbers (four digits, shown with the prefix "SP"): 0240, 0239, 0021, 0018, 0063, 0241,
// 0242 and 0471 refuse a guide; 0088 an empty request; 0261 and 0380 the certificate; 0157 to
// 0173 the channel's refusals 1 to 17 and 0250 its result 18; 0352 no protocol number; 0353 no
// readable receipt time; 0173 a file that could not be written or sent; 0144 a database
// failure; 0005 success. A channel answer other than 0 and 10 is also recorded as an
// inconsistency of file kind 6 (message 0156 + the result, 0250 for 18; the receipt text as its
// content), after the earlier ones of that kind are deleted.
class TSolicitacaoReenvio : public TArquivo {
public:
    static constexpr int kTipoArquivo = 6;
    static constexpr int kTamanhoLinha = 90;
    static constexpr int kResultadoNaoEnviado = 10;
    // The file identifier of a header from its positions 1-54.
    using TIdentificador = std::function<QString(const QString& texto)>;

    TSolicitacaoReenvio(TDBUtils* banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                        const TInstalacao& instalacao, TRelogio& relogio = TRelogio::Sistema());
    ~TSolicitacaoReenvio() override;

    void DefinirExecucaoCanal(TEnvioArquivo::TExecucaoCanal execucao) {
        m_ExecucaoCanal = std::move(execucao);
    }
    // Without one, the identifier takes the database server's time.
    void DefinirIdentificador(TIdentificador identificador) { m_Identificador = std::move(identificador); }

    // Checks a guide and adds it to the request, stopping at the first failure; answers empty
    // when it was added, else the message number: 0240 no inscription type, 0239 no
    // inscription, 0021 / 0018 the check digits of a CNPJ / CEI, 0063 no valid payment date,
    // 0241 a typed line that is not 48 digits, 0242 a block's check digit wrong or all four
    // blocks zero, 0471 the same typed line already in the request.
    QString Incluir(const TGuiaReenvio& guia);
    const std::vector<TGuiaReenvio>& Guias() const { return m_Guias; }
    void LimparGuias() { m_Guias.clear(); }

    // Writes, sends and records the request; true when the protocol was recorded (the guides
    // are then cleared and MensagemResultado() is "0005").
    bool Solicitar();

    // The channel's answer to the last send; -1 when nothing was sent.
    int ResultadoCanal() const { return m_ResultadoCanal; }
    const QString& ProtocoloEnviado() const { return m_ProtocoloEnviado; }
    TDateTime DataEnvio() const { return m_DataEnvio; }
    const QString& IdentificadorEnviado() const { return m_IdentificadorEnviado; }
    // The lines of the last file written (also when its send failed).
    const QStringList& LinhasEnviadas() const { return m_LinhasEnviadas; }
    // Where GRAVA_ARQUIVO = "S" kept the file; empty when it was not kept.
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }

    // The lines of a request for the guides, the responsible party and the date, with the
    // identifier in the header (built from its positions 1-54 by `identificador`).
    static QStringList Montar(const std::vector<TGuiaReenvio>& guias, int tipoResponsavel,
                              qint64 inscricaoResponsavel, const QString& razaoSocial, const QDate& data,
                              const TIdentificador& identificador);

protected:
    void Limpar() override;

private:
    bool Executar();
    bool Gravar(const QString& caminho, const QStringList& linhas);
    void RegistrarCanal(const TEnvioArquivo& envio);

    TUtilitarios& m_Utilitarios;
    TConfiguracao m_Configuracao;
    TInstalacao m_Instalacao;
    TRelogio& m_Relogio;
    TEnvioArquivo::TExecucaoCanal m_ExecucaoCanal;
    TIdentificador m_Identificador;
    std::vector<TGuiaReenvio> m_Guias;
    int m_ResultadoCanal = -1;
    QString m_ProtocoloEnviado;
    TDateTime m_DataEnvio = NullDate;
    QString m_IdentificadorEnviado;
    QStringList m_LinhasEnviadas;
    QString m_ArquivoGuardado;
};
