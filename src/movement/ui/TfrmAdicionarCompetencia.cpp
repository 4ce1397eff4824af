/*
 * Dialog that collects the month, year and remuneration of one new balance complement of a given
 * kind. The year list is bounded by the complement rules object, and a validator shapes the
 * amount. Salvar hands every check to ValidarNovaCompetencia. On failure it shows the error with
 * the kind's prefix and moves focus to the field the error code points at, leaving the dialog
 * open.
 */
#include "TfrmAdicionarCompetencia.h"

#include "TApresentadorMensagem.h"
#include "TComplementosTrabalhador.h"
#include "TFormatacao.h"
#include "TLarguraCampo.h"
#include "TRelogio.h"
#include "TUtilitarios.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmAdicionarCompetencia::TfrmAdicionarCompetencia(TComplementosTrabalhador& complementos, int tipo,
                                                   QWidget* parent, const TRelogio* relogio)
    : QDialog(parent), m_Complementos(complementos), m_Tipo(tipo), m_Mes(new QComboBox(this)),
      m_Ano(new QComboBox(this)), m_Remuneracao(new QLineEdit(this)),
      m_BotaoSalvar(new QPushButton(QStringLiteral("&Salvar"), this)),
      m_BotaoCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setObjectName(QStringLiteral("frmAdicionarCompetencia"));
    setWindowTitle(QStringLiteral("Adicionar Competência"));
    m_Mes->setObjectName(QStringLiteral("cboMes"));
    m_Ano->setObjectName(QStringLiteral("cboAno"));
    m_Remuneracao->setObjectName(QStringLiteral("edtRemuneracao"));
    m_BotaoSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_BotaoCancelar->setObjectName(QStringLiteral("btnCancelar"));

    // Months are zero-padded ("01" to "12"), so Mes parses them back with toInt and Competencia
    // reads like "03/2024".
    for (int mes = 1; mes <= 12; ++mes)
        m_Mes->addItem(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
    // Only the years the bond's competences may have: from its option to its termination.
    const int anoAtual = (relogio != nullptr ? *relogio : TRelogio::Sistema()).Agora().date().year();
    const int ultimo = m_Complementos.UltimoAnoCompetencia(anoAtual);
    for (int ano = m_Complementos.PrimeiroAnoCompetencia(); ano <= ultimo; ++ano)
        m_Ano->addItem(QString::number(ano));
    // Nothing is preselected. Index -1 makes Mes and Ano return 0 until the user picks, so a
    // missing choice reaches the validation as 0.
    m_Mes->setCurrentIndex(-1);
    m_Ano->setCurrentIndex(-1);

    m_Remuneracao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Allows up to 13 integer digits, then an optional comma with up to two decimals, and no
    // thousands dot. For example, "1234,5" passes, while "1,234" is refused at its third decimal.
    m_Remuneracao->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}(,\\d{0,2})?").arg(kDigitosInteiros)), m_Remuneracao));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Mês:"), m_Mes);
    campos->addRow(QStringLiteral("Ano:"), m_Ano);
    campos->addRow(QStringLiteral("Remuneração:"), m_Remuneracao);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_BotaoSalvar);
    botoes->addWidget(m_BotaoCancelar);
    m_BotaoSalvar->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    AjustarLarguras();

    connect(m_BotaoSalvar, &QPushButton::clicked, this, &TfrmAdicionarCompetencia::btnSalvarClick);
    connect(m_BotaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAdicionarCompetencia::AjustarLarguras() {
    // The largest amount typed is shown whole.
    m_Remuneracao->setMinimumWidth(TLarguraCampo::Largura(
        *m_Remuneracao, TLarguraCampo::DigitosMaisLargos(m_Remuneracao->fontMetrics(),
                                                         QString(kDigitosInteiros, u'0') + ",00")));
    // The caption fits in the title bar: its text in a bold font, beside the window's icon and
    // buttons.
    QFont fonte = font();
    fonte.setBold(true);
    const QFontMetrics metricas(fonte);
    // Six line heights of the bold font are added to the caption's width.
    setMinimumWidth(metricas.horizontalAdvance(windowTitle()) + 6 * metricas.height());
}

// Dots are dropped and the comma becomes a point before parsing, e.g. "1.234,56" becomes
// "1234.56", which gives 1234.56.
double TfrmAdicionarCompetencia::ValorDoTexto(const QString& texto) {
    QString numero = texto.trimmed();
    numero.remove(QLatin1Char('.'));
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok ? valor : 0;
}

int TfrmAdicionarCompetencia::Mes() const {
    return m_Mes->currentIndex() >= 0 ? m_Mes->currentText().toInt() : 0;
}

int TfrmAdicionarCompetencia::Ano() const {
    return m_Ano->currentIndex() >= 0 ? m_Ano->currentText().toInt() : 0;
}

double TfrmAdicionarCompetencia::Remuneracao() const {
    return ValorDoTexto(m_Remuneracao->text());
}

QString TfrmAdicionarCompetencia::Competencia() const {
    // Built from the combo texts, so with nothing selected it reads just "/".
    return m_Mes->currentText() + QLatin1Char('/') + m_Ano->currentText();
}

QString TfrmAdicionarCompetencia::TextoRemuneracao() const {
    return TFormatacao::TextoDinheiro(Remuneracao());
}

void TfrmAdicionarCompetencia::btnSalvarClick() {
    // The rules object does the checking and leaves its reason in CodigoErro; the dialog closes
    // only on success.
    if (m_Complementos.ValidarNovaCompetencia(m_Tipo, Mes(), Ano(), Remuneracao())) {
        accept();
        return;
    }
    const QString codigo = m_Complementos.CodigoErro();
    TUtilitarios::Instancia().ExibirMensagem(TComplementosTrabalhador::Prefixo(m_Tipo) + codigo,
                                             static_cast<int>(TTipoMensagem::Erro), 0, Competencia(), 0,
                                             TBotaoMensagem::OK);
    // Focus goes to the field tied to the code: 0278 to the month, 0274 to the remuneration, any
    // other code to the year.
    if (codigo == QLatin1String("0278"))
        m_Mes->setFocus();
    else if (codigo == QLatin1String("0274"))
        m_Remuneracao->setFocus();
    else
        m_Ano->setFocus();
}
