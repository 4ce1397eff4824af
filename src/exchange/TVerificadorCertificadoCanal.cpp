#include "TVerificadorCertificadoCanal.h"

#include "TAmbiente.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"

TVerificadorCertificadoCanal::TVerificadorCertificadoCanal(TUtilitarios& utilitarios, TAmbiente& ambiente)
    : m_Utilitarios(utilitarios), m_Ambiente(ambiente) {}

TRetInfoCert TVerificadorCertificadoCanal::Interpretar(int resultado, const QString& texto) {
    TRetInfoCert info;
    info.resultado = resultado;
    info.texto = texto;
    bool ok = false;
    const int tipo = texto.mid(0, 2).trimmed().toInt(&ok);
    if (!ok)
        return info;
    const QString numero = tipo == 1 ? texto.mid(2, 14) : tipo == 2 ? texto.mid(4, 12) : QString();
    const qint64 inscricao = numero.trimmed().toLongLong(&ok);
    if (!ok)
        return info;
    info.tipoInscricao = tipo;
    info.inscricao = inscricao;
    return info;
}

TRetInfoCert TVerificadorCertificadoCanal::LerCertificado() {
    try {
        QString texto;
        const int resultado = m_Utilitarios.ObterInfoCertVASK(texto);
        return Interpretar(resultado, texto);
    } catch (const std::exception&) {
        TRetInfoCert falha;
        falha.resultado = -1;
        return falha;
    }
}

QString TVerificadorCertificadoCanal::Verificar(const TResponsavel& responsavel) {
    if (m_Ambiente.Configuracao().SelecionaArquivoTelvia() == QLatin1String("N"))
        return QString();
    const TRetInfoCert info = LerCertificado();
    if (info.resultado != 0)
        return QStringLiteral("0261");
    if (info.tipoInscricao != responsavel.TipoInscricao() ||
        info.inscricao != responsavel.Inscricao().trimmed().toLongLong())
        return QStringLiteral("0380");
    return QString();
}
