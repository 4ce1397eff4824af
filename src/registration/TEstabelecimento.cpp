/*
 * Implements the shared behaviour of SFGTBG02_EMPRESA rows: the base SELECT text that subclasses
 * reuse, loading a row into the fields and the owned address, lookup by inscription key, and field
 * validations that record a four-digit message number. Limpar installs the select and from texts
 * that ConsultarPorInscricao concatenates, so a subclass that replaces them changes that query.
 * The address object is created lazily by Endereco and released in the destructor, and
 * CarregarRegistro fills it from the same row.
 */
#include "TEstabelecimento.h"

#include "TConversao.h"
#include "TEndereco.h"
#include "TValidacao.h"

#include <exception>

namespace {

bool EhDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool EhLetraMaiuscula(QChar c) {
    return c >= u'A' && c <= u'Z';
}

bool SoDigitos(const QString& texto) {
    for (const QChar c : texto)
        if (!EhDigito(c))
            return false;
    return true;
}

} // namespace

bool TEstabelecimento::SemTriplaLetraOuEspaco(const QString& texto) {
    const QString maiusculo = TValidacao::Maiusculas(texto);
    int seguidos = 0;
    for (qsizetype i = 0; i < maiusculo.size(); ++i) {
        // Run length of the current character in the upper-cased text: "aaA" becomes "AAA" and
        // fails at its third character, while "0001" passes.
        seguidos = (i > 0 && maiusculo[i] == maiusculo[i - 1]) ? seguidos + 1 : 1;
        if (seguidos >= 3 && !EhDigito(maiusculo[i]))
            return false;
    }
    return true;
}

TEstabelecimento::TEstabelecimento(TDBUtils* banco) : TNegocio(banco), m_BancoInformado(banco) {
    TEstabelecimento::Limpar();
}

TEstabelecimento::~TEstabelecimento() {
    TEstabelecimento::LiberarAgregados();
}

QString TEstabelecimento::ColunasBase(const QString& alias) {
    // With alias "E" every column becomes "E.NU_INSCRICAO" and so on; NU_SIMPLES and NU_INSS are
    // renamed SIMPLES and FPAS in the result.
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    return QStringLiteral(
               "%1NU_TIPO_INSO_EMPRA, %1NU_INSCRICAO, %1NU_SIMPLES AS SIMPLES, %1SG_UF, %1NU_IBGE, "
               "%1NU_INSS AS FPAS, %1DE_LOGRADOURO, %1NO_BAIRRO, %1NU_CEP, %1NO_LOCALIDADE, %1NU_DDD, "
               "%1NU_TELEFONE, %1IC_ESTADO_EMPRESA, %1NO_CONTATO, %1CO_ENDERECO_VIRTUAL_CONTATO, "
               "TRIM(%1NO_RAZAO_SOCIAL) AS NO_RAZAO_SOCIAL")
        .arg(p);
}

void TEstabelecimento::Limpar() {
    DefinirCodigoErro(QString());
    DefinirTextoSelect(QStringLiteral("SELECT ") + ColunasBase());
    DefinirTextoFrom(QStringLiteral("FROM SFGTBG02_EMPRESA"));
    m_TipoInscricao = 0;
    m_Inscricao.clear();
    m_RazaoSocial.clear();
    // The address is cleared only when it already exists, so clearing never creates it.
    if (m_Endereco)
        m_Endereco->LimparCampos();
    m_Contato.clear();
    m_Telefone.clear();
    m_DDD.clear();
    m_Email.clear();
    m_Estado.clear();
}

void TEstabelecimento::LiberarAgregados() {
    m_Endereco.reset();
}

void TEstabelecimento::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    m_TipoInscricao = Campo(QStringLiteral("NU_TIPO_INSO_EMPRA")).AsInteger();
    // Pads the stored number to 14 digits whatever the inscription type: 1234 becomes
    // "00000000001234".
    m_Inscricao =
        QStringLiteral("%1").arg(Campo(QStringLiteral("NU_INSCRICAO")).AsInt64(), 14, 10, QChar(u'0'));
    m_RazaoSocial = Campo(QStringLiteral("NO_RAZAO_SOCIAL")).AsString().trimmed();
    TEndereco& endereco = Endereco();
    endereco.DefinirLogradouro(Campo(QStringLiteral("DE_LOGRADOURO")).AsString());
    endereco.DefinirBairro(Campo(QStringLiteral("NO_BAIRRO")).AsString());
    endereco.DefinirLocalidade(Campo(QStringLiteral("NO_LOCALIDADE")).AsString());
    const TValor& cep = Campo(QStringLiteral("NU_CEP"));
    // A NULL CEP gives an empty text; otherwise eight digits, so 1310100 becomes "01310100".
    endereco.DefinirCEP(cep.IsNull() ? QString()
                                     : QStringLiteral("%1").arg(cep.AsInt64(), 8, 10, QChar(u'0')));
    endereco.DefinirUF(Campo(QStringLiteral("SG_UF")).AsString());
    m_Telefone = Campo(QStringLiteral("NU_TELEFONE")).AsString();
    m_DDD = Campo(QStringLiteral("NU_DDD")).AsString();
    m_Estado = Campo(QStringLiteral("IC_ESTADO_EMPRESA")).AsString().trimmed();
}

void TEstabelecimento::CarregarPrimeiro() {
    if (!Resultado().Vazio())
        Primeiro();
}

bool TEstabelecimento::ConsultarPorInscricao(int tipo, qint64 numero) {
    try {
        Consultar(TextoSelect() + u' ' + TextoFrom() +
                      QStringLiteral(" WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                  {tipo, numero});
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // An empty result still answers true; only a database failure answers false.
    CarregarPrimeiro();
    return true;
}

qint64 TEstabelecimento::InscricaoNumero() const {
    return TConversao::TextoParaInteiro64(m_Inscricao);
}

QString TEstabelecimento::InscricaoFormatada() const {
    // Type 2 drops to 12 digits: a loaded CEI "00123456789012" is shown as "123456789012".
    const int largura = m_TipoInscricao == 1 ? 14 : m_TipoInscricao == 2 ? 12 : 0;
    if (largura == 0)
        return QStringLiteral("0");
    return QStringLiteral("%1").arg(InscricaoNumero(), largura, 10, QChar(u'0'));
}

TEndereco& TEstabelecimento::Endereco() {
    if (!m_Endereco)
        m_Endereco = std::make_unique<TEndereco>(m_BancoInformado);
    return *m_Endereco;
}

bool TEstabelecimento::ValidarTipoInscricao() {
    if (m_TipoInscricao == 1 || m_TipoInscricao == 2)
        return true;
    DefinirCodigoErro(QStringLiteral("0129"));
    return false;
}

bool TEstabelecimento::ValidarInscricao() {
    const QString digitos = m_Inscricao.trimmed();
    // Text with any non-digit character is checked as the number 0.
    const qint64 numero = SoDigitos(digitos) ? InscricaoNumero() : 0;
    if (m_TipoInscricao == 1 && !TValidacao::ValidarCNPJ(numero)) {
        DefinirCodigoErro(QStringLiteral("0021"));
        return false;
    }
    if (m_TipoInscricao == 2 && !TValidacao::ValidarCEI(numero)) {
        DefinirCodigoErro(QStringLiteral("0018"));
        return false;
    }
    return true;
}

bool TEstabelecimento::ValidarRazaoSocial(bool espacoDuplo) {
    // The leading-blank test precedes trimming, so only a value that already starts with a
    // non-blank is trimmed and stored back.
    bool valido = !m_RazaoSocial.isEmpty() && m_RazaoSocial[0] != u' ';
    if (valido) {
        m_RazaoSocial = TValidacao::SemBrancosNasPontas(m_RazaoSocial);
        const QString maiusculo = TValidacao::Maiusculas(m_RazaoSocial);
        for (const QChar c : maiusculo)
            if (c != u' ' && !EhDigito(c) && !EhLetraMaiuscula(c))
                valido = false;
        if (valido && !SemTriplaLetraOuEspaco(maiusculo))
            valido = false;
        if (valido && espacoDuplo && maiusculo.contains(QStringLiteral("  ")))
            valido = false;
    }
    if (!valido)
        DefinirCodigoErro(QStringLiteral("0177"));
    return valido;
}

bool TEstabelecimento::ValidarDDD() {
    // Rewritten to four digits before the checks: "11" becomes "0011" and passes with two zeros,
    // while "1" becomes "0001" and "0" becomes "0000", both failing with three or more zeros.
    m_DDD = QStringLiteral("%1").arg(TConversao::TextoParaInteiro(m_DDD), 4, 10, QChar(u'0'));
    const QString valor = m_DDD.trimmed();
    const bool valido = SoDigitos(valor) && valor.size() >= 2 && valor.count(u'0') < 3;
    if (!valido)
        DefinirCodigoErro(QStringLiteral("0024"));
    return valido;
}

bool TEstabelecimento::ValidarTelefone() {
    m_Telefone = m_Telefone.trimmed();
    const QString& telefone = m_Telefone;
    bool valido = SoDigitos(telefone);
    // Seven digits pass only without a leading zero ("1234567" passes, "0123456" fails); fewer
    // than seven, an empty value included, always fail.
    if (valido && telefone.size() < 8) {
        if ((telefone.size() == 7 && telefone.startsWith(u'0')) || telefone.size() < 7)
            valido = false;
    } else if (valido && TConversao::TextoParaInteiro(telefone.mid(2)) == 0) {
        valido = false;
    }
    // The value without its leading zeros must keep more than six digits: "00123456" becomes
    // 123456 and fails.
    if (valido && QString::number(TConversao::TextoParaInteiro(telefone)).size() <= 6)
        valido = false;
    if (!valido)
        DefinirCodigoErro(QStringLiteral("0128"));
    return valido;
}

bool TEstabelecimento::ValidarEmail() {
    if (TValidacao::EmBranco(m_Email))
        return true;
    int arrobas = 0;
    int pontos = 0;
    int invalidos = 0;
    for (const QChar c : TValidacao::Maiusculas(m_Email)) {
        if (c == u'@')
            ++arrobas;
        else if (c == u'.')
            ++pontos;
        else if (!EhLetraMaiuscula(c) && !EhDigito(c) && c != u'-' && c != u'_')
            ++invalidos;
    }
    if (arrobas == 1 && pontos >= 1 && invalidos == 0)
        return true;
    DefinirCodigoErro(QStringLiteral("0065"));
    return false;
}
