import collections

# What a visitor types back from a picture of digits, and the number's id and signature that its form sends along.
Picture = collections.namedtuple("Picture", "nid digits signature")


def picture_digits(site, nid):
    """What a person reads in the picture of the number whose id a form holds."""
    return str(site.value(f"select FVALUE from DNUMBER where FID = {int(nid, 16)}"))


class UserActions:
    id = None

    def try_sign_in(self, user_id, password, picture=None):
        nid, nvalue, nsign = picture or (None, None, None)
        return self.post("signin", uid=f"{user_id:x}", upassword=password, nid=nid, nvalue=nvalue, nsign=nsign)

    def read_picture(self, page):
        """The picture that the page shows, as the person who looks at it reads it."""
        fields = page.form("nvalue")[1]
        return Picture(fields["nid"], picture_digits(self.site, fields["nid"]), fields["nsign"])

    def sign_in(self, user_id, password):
        assert self.try_sign_in(user_id, password).location == f"/{self.language}/"
        self.id = user_id
        return self

    def is_signed_in(self):
        return "/signout" in self.get("").html

    def find_user(self, name):
        """The id under which the sign-in form offers the name, or None."""
        options = self.get("signin").soup.select("#m_uid option")
        return next((int(option["value"], 16) for option in options if option.get_text() == name), None)

    def create_user(self, name, password="secret", **fields):
        """Returns the new participant, signed in."""
        assert self.fill("usercreate", uname=name, upassword=password, upassword2=password, **fields).location
        return type(self)(self.site).sign_in(self.find_user(name), password)

    def set_directives(self, sign_up=False, auto_ban=False, printing=False):
        boxes = {"dsignupallow": sign_up, "dsignupautoban": auto_ban, "dprintallow": printing}
        assert self.fill("directive", **{name: "yes" if on else None for name, on in boxes.items()}).location
