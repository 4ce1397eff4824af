#pragma once

#include "TCanalTransmissao.h"

#include <QLibrary>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

// The transmission channel of the bank's library "KelVASK", loaded by name at the first call.
// It is looked for in the file named by the environment variable ZORV_CANAL when that is set;
// otherwise in the program's folder, then in the system's library path.
//
// When the library cannot be loaded, or lacks one of its calls, nothing is raised: every call
// answers the result its callers report as "the channel cannot be reached" (see the constants
// below; the certificate check then refuses with 0261) and Erro() says what was tried.
class TCanalBiblioteca : public TCanalTransmissao {
public:
    // Results when the library is not usable.
    static constexpr int EnvioIndisponivel = 17;       // 0173: the file was not sent
    static constexpr int RecebimentoIndisponivel = 2;  // RA0256
    static constexpr int CaixaIndisponivel = 1;        // listing, fetching and deleting fail
    static constexpr int CertificadoIndisponivel = -1; // not 0: the certificate check gives 0261

    // Looks for the library by name.
    TCanalBiblioteca();
    // Uses only that library file.
    explicit TCanalBiblioteca(const QString& arquivo);
    ~TCanalBiblioteca() override;
    TCanalBiblioteca(const TCanalBiblioteca&) = delete;
    TCanalBiblioteca& operator=(const TCanalBiblioteca&) = delete;

    // Loads the library when it is not loaded yet; false when no candidate could be used.
    bool Carregar();
    bool Carregada() const;
    // What went wrong in the last load, one line per candidate tried; empty after a success.
    QString Erro() const;
    // The library file in use (empty before a successful load).
    QString Arquivo() const;

    int EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocolo,
                   const QString& servico, const QString& aplicacao) override;
    int ReceberVASK(const QString& aplicacao) override;
    int ConsultarVASK(QStringList& lista, const QByteArray& tipoArquivo, qint16 versao,
                      const QString& caixa) override;
    int ObterArqMsgVASK(qint32 idMensagem, QByteArray& conteudo, const QString& caixa) override;
    int ExcluirVASK(qint32 idMensagem, const QString& caixa) override;
    int ObterInfoCertVASK(QString& certificado) override;

private:
    struct TFuncoes;

    QStringList Candidatos() const;
    bool CarregarDe(const QString& candidato);
    // The library's calls, loading it when needed; null when it is not usable.
    const TFuncoes* Funcoes();

    QString m_ArquivoFixo;
    mutable QMutex m_Trava;
    std::unique_ptr<QLibrary> m_Biblioteca;
    std::unique_ptr<TFuncoes> m_Funcoes;
    QStringList m_Erros;
    bool m_AvisoDado = false;
};
