1 bsave "d",&h100,&h200
' `
21 a$="THENRENUM100,"
22 talk "sqr(1)":a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
32 merge "m"
37 data ZZ
47 a$="zz"+"v=a+;"
57 data - 1 2 , 7:delete 10-20
58 a(1,2)=b(3)*-c+not d
68 name "a" as "b"
78 IF A$=B$ THEN 20
83 LOCATE
183 fori=1` to 2
193 DATA "A (1, 2)",1
203 exec &h100
213 a$="f2ka: c d h"
218 roll
219 circle (10,10),5
319 let a$="x"
324 進数エラー[ZZ]
329 for i=1 to 9 step
334 34:menu
434 name "a","b"
439 delete 10-20
539 input "q";a,b$
549 llist v
550 e3
555 kanji (0,0),1,&h3441 &h3442,&h3443
655 talk "andit"
755 print #-1,a
765 on x goto 2249,193
775 list 10-20-20
776 a=
781 x=not a=b
881 print "-(a)":gosub 1980:'
886 bload "f",&hc000
986 get @(0,0)-(7,7),a%
1086 for i=1 to n step 2:s=s+a(i):next i
1096 data 1,2,"ab",&hff,-3
1196 data    
1197 a$=bＡ$+1
1207 print "strig(1)"
print "f2ka: z	z "
1317 print a (1, 2)
1327 list
1427 let$="x"
1437 if then 20
1438 
1448 read:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
1458 CLEAR 300
1558 INPUT "Q";A,B$
1568 files 1:play "o4t120l8v15c+d-e#"
1668 tron:troff
1678 list l,a
1683 .5
1693 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
1793 kanji 1:if a$<b$ or c>=d then print "x" else print "y"
1803 print "abcabcabcabcdef":cont
1813 9 変数[Z]はどこからも代入されていません
.2.3

1933 if a then b$="elsewhere"
clear 300,&hc000
1939 error 5
1944 paint (10,10),1,2
1954 color 1,2,3
1964 RENUM 100,10,10
1965 poke &hfa00,peek(&hfa01):console 0,24,0
1970 endx=1
1980 llist v
1981 put@ stsep(1,1),a,pset
1991 bsave "f",&hc000:wait &h10,1
2001 lprint a$
2002 TOTAL=TOT+1:TOTA=2:LINE (0,0)-(10,10),1,BF
2012 on error goto 3597
2022 IF A$="THEN" THEN 10
2032 00 :
2042 print "usr(1)"
2142 o error
2143 a=1)
2243 a$="	b"
2244 print "a":merge "m"
2249 data "num_value",1
2349 POKE &HFA00,PEEK(&HFA01)
2359 play "pe5ek "
2360 :::
2370 put @(0,0),a%
2380 cload "a"
2390 a$="a m o d b"
2391 A$="C; D;"
2392 csave "f"""
cload*a$
2412 dataataataata gg:data hh
2413 data "point step(12)",1
2423 llist v,a$(1)
2433 exec &h100
2533 :auto 100,10
2543 play "c","d","e","f","g","a","b"
2643 for i=1 to )
2653 roll ,,y
2753 end
2754 kanji (0,0),1
menu
2769 opinput as #1
 2779  data "a$",1
2879 gosub 61:return
2979 print "f2ka//ki"
2980 csave "b"
2979 sound a,b
3000 bgm @1
3005 print "+5"
3105 poke &hfa00,peek(&hfa01)
3110 CONSOLE 1,2,3,4,5,6
3111 data ]

3126 on (x20
3131 f
3231 )
3241 x=abs(-1)
3246 field #1,10) as a$
3346 `
3351 return
3352 play "ot120l8v15c+d-e#"
3351 list v,1
3372 restore
3377 load "f",r
3477 a$=b$+c$+"d"
 3577  IF A=1 "THEN 100
 3582  data "a:b'c",1
3592 FIELD #1
3597 res0
3607 ,
3707 play "c+-"
3712 LINE (0,0)-(10,10),1,BF
3713 ex00
3718 namea"as"b"
3728 talk "f2ka"
3738  	
3748 play ""
3753 on x goto ,20,,3u0
3754 data "str_value",1
3764 :renum 100,
3769 a$="zz"
3770 input "q";a,b$:get @(0,0)-(7,7),a%
3780 dim a(1),b
3790 DATA "ABS()",1
3800 x=a
3810 if a then b$="it's":c=1
3820 paint (1,1),2,3
3830 x=peek 100
3840 play"c"
3841 total=tot+1:tota=2:bsave "d",&h100,&h200

3856 screen 2,2,2
3866 talk "]"
3876 for i=1
3886 talk "goto1;"
3887 ' note
3897 if a<b<c then 20
3907 gosub 100:return
3908 color 1,2,:rem a remark:goto 9
 4008  a$="if a then "
4108 then
4118 renum 100,10,10:print #-1,a
4128 data "a$"1:error 5
4138 color
4143 ::on k+1 gosub 4961,4961,4961
4153 x=abs (1)
4158 if a then 40 x
4168 z=abs(sin(a)*cos(b))
4178 data aorb
4179 GET @(0,0)-(7,7),A%
GOSUB 3363363362:RETURN
4190 goto 27215 extra
4290 x=+5
4300 DATA AB'CD:PSET (A,B),3
4301 a$"exp(1)"

4411 a=len("1.5")+len("-4")
4416 get@ (0,0),a
4516 talk "a$=b$ or c$>d$"
4526 x=amodb:files
4531 print "zz"
4541 if a then 10 else goto
4641 DATA LEFT$(A$)
4741 input a$
4841 進数エラー[+5]
4851 print "f2ka^+ki":lprint a$
4861 GOSUB 655:'
for i1:total=tot+1:tota=2
4966 plain":a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
4976 dim a(1),
4981 input #-1,a$:erase a
4982 e+5
4987 talk "ZZ"
4997 let a=b*2+c/3-in(d)
4998 a=":"
5008 on errerror
5013 for i=1 to 9 step
5023 save *a
