#pragma once

#include "TArquivo.h"
#include "TChaveVinculo.h"
#include "TConfiguracao.h"
#include "TEnvioArquivo.h"
#include "TRelogio.h"
#include "TTipoArquivoEnvio.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TInstalacao;
class TRegistro;
class TResponsavel;
class TUtilitarios;

// The balance request: asks the bank for the termination balance of chosen bonds. Writes the
// request file "SolicitacaoIS.VSK" (67-character records in the Windows code page, lines ended
// by CR LF: a header "0", one employer record "1" before the workers "2" of each employer, a
// trailer "9") into the given folder and sends it with the service "GES" through the send
// sequence (TEnvioArquivo): the protocol of kind 7 with its lines, its companies and its
// workers is committed only when the channel accepted the file; anything else rolls it all
// back. The ".VS1" companion is always deleted afterwards, and the request file too unless
// GRAVA_ARQUIVO is "S" (then it is kept in a dated sub-folder).
//
// The bonds are sorted by employer and PIS, and a bond listed twice is asked for once, so every
// employer has one record "1". The certificate check is the caller's, before the request.
//
// MensagemResultado() tells the outcome as a four-digit message: "0005" sent; "0157" to "0173"
// the channel's refusals 1 to 17 and "0250" its result 18 (each also recorded as an
// inconsistency of file kind 7 with the responsible party and the receipt time); "0352" no
// protocol number, "0353" no readable receipt time, "0250" a protocol that could not be
// confirmed; "0227" the folder could not be created (FalhaPasta() tells which); "0173" the file
// could not be written; "0116" no bond; "0144" a database failure.
class TSolicitacaoSaldoRecisorio : public TArquivo {
public:
    static constexpr int kTipoArquivo = TTipoArquivoEnvio::SolicitacaoSaldo;
    static inline const QString kNomeArquivo = QStringLiteral("SolicitacaoIS.VSK");
    // The file identifier of a header from its positions 1-31.
    using TIdentificador = std::function<QString(const QString& texto)>;

    TSolicitacaoSaldoRecisorio(TDBUtils* banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                               TRelogio& relogio = TRelogio::Sistema());
    ~TSolicitacaoSaldoRecisorio() override;

    // The folder of the request file: the channel's folder (the value "Caminho" under
    // "Ambiente") followed by "/VASK/TEMP". In test mode with no channel folder registered, the
    // installation's scratch folder, since nothing goes through the channel. Empty when none.
    static QString Pasta(const TRegistro& registro, const TInstalacao& instalacao, bool modoTeste);
    // The bonds whose balance can be asked for: those with a termination record, of one
    // employer when a type above 0 is given, ordered by employer and PIS. Raises EBancoDados.
    static std::vector<TChaveVinculo> Vinculos(TDBUtils& banco, int tipoInscricao = 0, qint64 inscricao = 0);

    // How the channel is called (see TEnvioArquivo); directly when none is set.
    void DefinirExecucaoCanal(TEnvioArquivo::TExecucaoCanal execucao) { m_ExecucaoCanal = std::move(execucao); }
    // Without one, the identifier takes the database server's time.
    void DefinirIdentificador(TIdentificador identificador) { m_Identificador = std::move(identificador); }

    // Writes the request for the bonds into `pasta` and sends it; true when the channel
    // accepted it and everything was committed.
    bool Solicitar(const QString& pasta, std::vector<TChaveVinculo> vinculos);

    // The lines of the last request written.
    const QStringList& LinhasGeradas() const { return Linhas(); }
    // The request file of the last run (empty when none was written).
    const QString& Arquivo() const { return m_Arquivo; }
    // Where the request file was kept (GRAVA_ARQUIVO = "S"); empty when it was not.
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }
    // "Não foi possível criar o diretório temporário (<pasta>)" when the folder failed.
    const QString& FalhaPasta() const { return m_FalhaPasta; }
    // The channel's answer; -1 when nothing was sent.
    int ResultadoCanal() const { return m_ResultadoCanal; }
    // The protocol number and send time of the last successful request.
    const QString& ProtocoloEnviado() const { return m_ProtocoloEnviado; }
    TDateTime DataEnvio() const { return m_DataEnvio; }
    // The number of employers and of bonds the last request held.
    int Empresas() const { return m_Empresas; }
    int Trabalhadores() const { return m_Trabalhadores; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    bool Executar(const QString& pasta, const std::vector<TChaveVinculo>& vinculos);
    void EscreverCabecalho();
    void EscreverEmpresa(const TChaveVinculo& vinculo);
    void EscreverTrabalhador(const TChaveVinculo& vinculo);
    void EscreverTrailer();
    bool SalvarArquivo();
    bool Transmitir();
    void Registrar(int mensagem, const QString& conteudo);
    // A write the request cannot go on without; raises when it failed.
    void Exigir(bool gravado);

    TUtilitarios& m_Utilitarios;
    TConfiguracao m_Configuracao;
    TRelogio& m_Relogio;
    TEnvioArquivo::TExecucaoCanal m_ExecucaoCanal;
    TIdentificador m_Identificador;
    std::unique_ptr<TEnvioArquivo> m_Envio;
    std::unique_ptr<TResponsavel> m_Responsavel;

    QString m_Arquivo;
    QString m_ArquivoGuardado;
    QString m_FalhaPasta;
    int m_ResultadoCanal = -1;
    QString m_ProtocoloEnviado;
    TDateTime m_DataEnvio = NullDate;
    int m_Empresas = 0;
    int m_Trabalhadores = 0;
};
